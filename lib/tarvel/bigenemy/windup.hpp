// For the eye only: how a boss shows an attack coming. It reads the cadence that the attack keeps, and changes nothing.
#pragma once

#include "lib/util/mathutil.hpp"
#include "lib/util/toolkit.hpp"

#include <algorithm>
#include <climits>

namespace ombrax {

// The frames on which an attack fires: those whose count is a multiple of `interval`, within mode frames `first` to
// `last`.
struct Cadence {
    int interval = 1;
    int first = 0;
    int last = INT_MAX;
};

// The frames that a wind-up lasts, unless the attack comes more often.
inline constexpr int WINDUP = 24;

// 0 until the wind-up of the next shot begins, rising to 1 on the frame of the shot; 0 when no shot is left in the
// window. `frames` and `modeframes` are the counters that the attack's own test reads in the same frame.
[[nodiscard]] inline double windup(int frames, int modeframes, Cadence cadence) {
    const int from = std::max(modeframes, cadence.first);
    const int wait = from - modeframes + mod(-(frames + from - modeframes), cadence.interval);
    if (modeframes + wait > cadence.last) return 0;
    const int lead = std::min(WINDUP, cadence.interval);
    return std::clamp(1 - static_cast<double>(wait) / lead, 0.0, 1.0);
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
