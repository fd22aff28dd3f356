// The sound effects that are playing.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace platform {

// SDL2_mixer would keep every effect in the floating point of the mix, at twice the memory and no gain in sound.
// Safe to use from the game's thread and the mixer's at once.
class Voices {
public:
    using Samples = std::span<const std::int16_t>; // left and right in turn
    static constexpr float FULL_SCALE = 32768;

    // The samples must last until they have been played or stopped. With every voice taken, the oldest gives way.
    void play(Samples samples);
    void stop(Samples samples);
    void stopAll();

    // Adds what comes next of each.
    void mixInto(std::span<float> mix);

private:
    static constexpr std::size_t MAX_VOICES = 48;

    struct Voice {
        const std::int16_t* start;
        Samples rest;
    };

    std::mutex mutex_;
    std::vector<Voice> voices_; // oldest first
};

} // namespace platform
