// How a boss times an attack, and shows it coming. An attack fires on the frames of its cadence, and its wind-up reads
// the same cadence, so that the two cannot drift apart; the wind-up is for the eye only, and changes nothing.
#pragma once

#include "lib/util/mathutil.hpp"
#include "lib/util/toolkit.hpp"

#include <algorithm>
#include <climits>
#include <optional>

namespace ombrax {

// The frames on which an attack fires: those within mode frames `first` to `last` on which the clock is a multiple of
// `interval`. The clock is the boss's frame count, or its mode frame count where `isModeClock` says so.
struct Cadence {
    int interval = 1;
    int first = 0;
    int last = INT_MAX;
    bool isModeClock = false;
};

// `frames` and `modeframes` are a boss's counters in the frame asked about.
[[nodiscard]] constexpr bool isShot(int frames, int modeframes, Cadence cadence) {
    const int clock = cadence.isModeClock ? modeframes : frames;
    return modeframes >= cadence.first && modeframes <= cadence.last && clock % cadence.interval == 0;
}

// The frames from this one to the first shot at least `after` frames on, unless the window closes before it.
[[nodiscard]] constexpr std::optional<int> untilShot(int frames, int modeframes, Cadence cadence, int after = 0) {
    const int clock = cadence.isModeClock ? modeframes : frames;
    const int from = std::max(modeframes + after, cadence.first);
    const int wait = from - modeframes + mod(-(clock + from - modeframes), cadence.interval);
    if (modeframes + wait > cadence.last) return std::nullopt;
    return wait;
}

// The frames since the last shot of the window, this frame's included, unless there was none.
[[nodiscard]] constexpr std::optional<int> sinceShot(int frames, int modeframes, Cadence cadence) {
    const int clock = cadence.isModeClock ? modeframes : frames;
    const int to = std::min(modeframes, cadence.last);
    const int since = modeframes - to + mod(clock - (modeframes - to), cadence.interval);
    if (modeframes - since < cadence.first) return std::nullopt;
    return since;
}

// The frames that a wind-up lasts, unless the attack comes more often.
inline constexpr int WINDUP = 24;

[[nodiscard]] constexpr int leadOf(Cadence cadence) {
    return std::min(WINDUP, cadence.interval);
}

// 0 until the wind-up of the next shot begins, rising to 1 on the frame of the shot; 0 when no shot is left in the
// window.
[[nodiscard]] inline double windup(int frames, int modeframes, Cadence cadence) {
    const std::optional<int> wait = untilShot(frames, modeframes, cadence);
    if (!wait) return 0;
    return std::clamp(1 - static_cast<double>(*wait) / leadOf(cadence), 0.0, 1.0);
}

// An added light that swells with a wind-up and fades more slowly after the shot.
class Glow {
public:
    explicit Glow(Image& image) : image_(image) {
        image_.blendMode = BlendMode::Add;
        image_.isVisible = false;
    }

    // At `level` 0 it is `small`, at 1 `large`.
    void show(double level, Point at, double small, double large) {
        level_ = std::max(level, level_ * 0.8);
        image_.isVisible = level_ > 0.02;
        image_.setPosition(at);
        image_.setScale(small + (large - small) * level_);
        image_.alpha = level_;
    }

    void hide() {
        level_ = 0;
        image_.isVisible = false;
    }

private:
    Image& image_;
    double level_ = 0;
};

} // namespace ombrax
