// Sound effects held in memory, and one streamed channel for music.
#pragma once

#include "platform/handle.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class SoundId : std::size_t {};

// Paths name asset files, or any file when absolute. A missing or broken file is reported once and is silent.
class Audio {
public:
    static constexpr int ENDLESS = -1;

    virtual ~Audio() = default;

    virtual SoundId loadSound(std::string_view path) = 0;
    virtual void disposeSound(SoundId sound) = 0;
    // Once, on any free channel.
    virtual void playSound(SoundId sound) = 0;
    // In milliseconds; 0 for a sound that cannot be heard.
    [[nodiscard]] virtual double soundLength(SoundId sound) const = 0;

    // Replaces what the stream channel plays; `loops` counts the repeats after the first play. `onComplete` runs in
    // a later display frame and is told whether the stream reached its end. The handle cancels only that call.
    virtual Handle playStream(std::string_view path, int loops, std::function<void(bool completed)> onComplete) = 0;
    virtual void setStreamMaxVolume(double volume) = 0;
    // Moves the channel's volume (0 to 1) there over the time; at once when the time is 0.
    virtual void fadeStream(double volume, double milliseconds) = 0;
    // Fades to silence and then stops the stream.
    virtual void fadeOutStream(double milliseconds) = 0;
    virtual void pauseStream() = 0;
    virtual void resumeStream() = 0;
    // Playing or paused.
    [[nodiscard]] virtual bool isStreamBusy() const = 0;

    // The stream and every effect.
    virtual void stopAll() = 0;

    [[nodiscard]] virtual std::vector<std::string> missing() const = 0;
};

} // namespace platform
