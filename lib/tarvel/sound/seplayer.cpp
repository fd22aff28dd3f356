/*
 * Loads the effects up front, so that playing one is a lookup by its type's number. Interface
 * sounds go straight out through playSE. Game sounds gather through addSE until playSEList drops
 * the repeats and plays the rest, if the suspend and resume events have left the flag on.
 */
#include "lib/tarvel/sound/seplayer.hpp"

#include "lib/tarvel/event/statusevent.hpp"
#include "lib/util/arrayutil.hpp"
#include "lib/util/env.hpp"
#include "platform/audio.hpp"
#include "platform/scheduler.hpp"

namespace ombrax {

SEPlayer::SEPlayer(platform::Audio& audio, platform::Scheduler& scheduler, platform::Dispatcher& dispatcher,
                   const Env& env)
    : audio_(audio) {
    for (const SERecord& record : TypeTable<SEType>::records) {
        const std::string file(record.file);
        // playSE indexes by enum value, so the records must stand in enum order.
        media_.push_back(audio.loadSound(env.isAndroid ? "asset_sound/android/" + file + ".ogg"
                                                       : "asset_sound/iphone/" + file + ".mp3"));
    }
    queue_.reserve(1024);
    onSuspend_ = dispatcher.listen(StatusEvent::APP_SUSPEND, [this] {
        // A resume timer still pending would otherwise switch the sound on during this suspension.
        resuming_.cancel();
        isAudible_ = false;
    });
    onResume_ = dispatcher.listen(StatusEvent::APP_RESUME, [this, &scheduler] {
        resuming_ = scheduler.after(300, [this] { isAudible_ = true; });
    });
}

void SEPlayer::playSE(SEType type) {
    audio_.playSound(media_[static_cast<std::size_t>(type)]);
}

void SEPlayer::addSE(SEType type) {
    queue_.push_back(type);
}

void SEPlayer::playSEList() {
    queue_ = getUniqueArray(std::move(queue_));
    if (isAudible_) {
        for (const SEType type : queue_) playSE(type);
    }
    // Emptied even when inaudible, so that requests made while suspended do not sound later.
    queue_.clear();
}

} // namespace ombrax
