/*
 * Plays one music track at a time as an audio stream, with an optional follow-on. The completion
 * callback starts the follow-on, so stopping or fading cancels that callback first. Pause and
 * resume arrive as status events and share isPaused_.
 */
#include "lib/tarvel/sound/bgmplayer.hpp"

#include "lib/tarvel/event/statusevent.hpp"
#include "lib/util/env.hpp"
#include "platform/audio.hpp"

namespace ombrax {
namespace {

constexpr double VOLUME = 0.8;

} // namespace

BGMPlayer::BGMPlayer(platform::Audio& audio, platform::Dispatcher& dispatcher, Log& log, const Env& env)
    : audio_(audio), env_(env), logger_(log.create("lib.tarvel.sound.bgmplayer")) {
    audio_.setStreamMaxVolume(VOLUME);
    onPause_ = dispatcher.listen(StatusEvent::PAUSE, [this] {
        // Only a stream that was playing is marked as paused, so RESUME never starts one that was
        // silent.
        if (!audio_.isStreamBusy()) return;
        audio_.pauseStream();
        isPaused_ = true;
    });
    onResume_ = dispatcher.listen(StatusEvent::RESUME, [this] {
        if (std::exchange(isPaused_, false)) audio_.resumeStream();
    });
}

void BGMPlayer::playBGM(SoundType track, int loops, double fadeIn, std::optional<SoundType> next) {
    stopBGM();
    const SoundRecord& record = recordOf(track);
    const std::string file(record.file);
    const std::string path =
        env_.isAndroid ? "asset_bgm/android/" + file + ".ogg" : "asset_bgm/iphone/" + file + ".caf";
    track_ = track;
    // A track with a follow-on gets 0 loops whatever the caller asked for, since its completion
    // has to bring in the next one. The callback copies next because the parameter is gone by
    // then.
    completion_ = audio_.playStream(path, next ? 0 : loops, [this, next](bool completed) {
        if (completed && next) playBGM(*next);
    });
    if (next) {
        logger_.info("playBGM -> ", record.name, "  nextBGM -> ", recordOf(*next).name);
    } else {
        logger_.info("playBGM -> ", record.name);
    }
    audio_.fadeStream(VOLUME, fadeIn);
}

void BGMPlayer::fadeoutBGM(double milliseconds) {
    logger_.info("fadeoutBGM");
    completion_.cancel(); // a jingle that ends during the fade must not bring its follow-on back at full volume
    audio_.fadeOutStream(milliseconds);
}

void BGMPlayer::stopBGM() {
    // Cancelled before the busy test, so a pending follow-on is dropped even when the stream is
    // already idle.
    completion_.cancel();
    if (!audio_.isStreamBusy()) return;
    audio_.stopAll();
    logger_.info("stopBGM");
}

std::optional<SoundType> BGMPlayer::current() const {
    // track_ keeps its value after a stop, so the stream decides whether it still counts.
    return audio_.isStreamBusy() ? track_ : std::nullopt;
}

} // namespace ombrax
