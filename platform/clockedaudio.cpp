/*
 * Keeps one stream at a time and tells the derived class when to open, advance and close it. The
 * frame listener moves the fade on, then asks the back end whether the stream still plays.
 * Starting another stream, stopping, a finished fade-out and a natural end all pass through
 * `endStream`, which queues the callback for a later frame.
 */
#include "platform/clockedaudio.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

ClockedAudio::ClockedAudio(Scheduler& scheduler, std::string assetFolder)
    : scheduler_(scheduler), assetFolder_(std::move(assetFolder)) {
    eachFrame_ = scheduler.enterFrame.listen([this] {
        // The fade goes first because it may end the stream, and a closed stream must not be asked
        // to advance.
        stepFade();
        if (isBusy_ && !isPaused_ && !advanceStream()) endStream(true);
    });
}

Handle ClockedAudio::playStream(std::string_view path, int loops, std::function<void(bool)> onComplete) {
    // The old stream must end before `completion_` is replaced, or its callback would never hear
    // false.
    endStream(false);
    completion_ = Completion<bool>(std::move(onComplete));
    isBusy_ = true;
    openStream(path, loops);
    return completion_.handle();
}

void ClockedAudio::endStream(bool completed) {
    // Clearing the flag first makes a second call do nothing, so one stream completes once.
    if (!std::exchange(isBusy_, false)) return;
    closeStream();
    setPaused(false);
    // A pending fade-out would otherwise stop the next stream; a plain fade carries on into it.
    if (fade_.thenStops) fade_ = {};
    completion_.runLater(scheduler_, completed);
}

void ClockedAudio::setStreamMaxVolume(double volume) {
    maxVolume_ = std::clamp(volume, 0.0, 1.0);
    streamVolumeChanged();
}

double ClockedAudio::streamVolume() const {
    return std::min(volume_, maxVolume_);
}

void ClockedAudio::fadeStream(double volume, double milliseconds) {
    startFade(volume, milliseconds, false);
}

void ClockedAudio::fadeOutStream(double milliseconds) {
    if (isBusy_) startFade(0, milliseconds, true);
}

void ClockedAudio::startFade(double volume, double milliseconds, bool thenStops) {
    const int frames = static_cast<int>(std::ceil(milliseconds * Scheduler::FRAMES_PER_SECOND / 1000));
    // Starts from what is heard: with a volume of 1 held to 0.4, the fade begins at 0.4.
    volume_ = streamVolume();
    fade_ = {.to = std::clamp(volume, 0.0, 1.0), .framesLeft = std::max(frames, 1), .thenStops = thenStops};
    // A fade of no length has one step left, taken here rather than in the next frame.
    if (frames <= 0) stepFade();
}

void ClockedAudio::stepFade() {
    if (fade_.framesLeft == 0) return;
    // Dividing by the frames left makes the steps even: from 1 to 0 in three frames gives 2/3,
    // 1/3, then exactly 0.
    volume_ = std::lerp(volume_, fade_.to, 1.0 / fade_.framesLeft--);
    streamVolumeChanged();
    if (fade_.framesLeft == 0 && fade_.thenStops) endStream(false);
}

void ClockedAudio::pauseStream() {
    setPaused(isBusy_);
}

void ClockedAudio::resumeStream() {
    setPaused(false);
}

void ClockedAudio::setPaused(bool isPaused) {
    if (std::exchange(isPaused_, isPaused) != isPaused) streamPauseChanged();
}

void ClockedAudio::stopAll() {
    endStream(false);
    stopSounds();
}

std::string ClockedAudio::fileOf(std::string_view path) const {
    constexpr std::string_view IOS_FOLDER = "/iphone/";
    if (path.starts_with('/')) return std::string(path);
    std::string name(path);
    // For example, "a/iphone/b.mp3" becomes "a/android/b.ogg" below the asset folder.
    if (const auto folder = name.find(IOS_FOLDER); folder != std::string::npos) {
        name.replace(folder, IOS_FOLDER.size(), "/android/");
        name = name.substr(0, name.rfind('.')) + ".ogg";
    }
    return assetFolder_ + '/' + name;
}

void ClockedAudio::reportMissing(std::string_view path) {
    if (std::ranges::find(missing_, path) != missing_.end()) return;
    missing_.emplace_back(path);
    onMissing.emit(path);
}

} // namespace platform
