// The spider's legs: they follow the body's turn in steps of 30 degrees, and now and then carry it forward or back.
#pragma once

#include "lib/flash/timelineclip.hpp"
#include "lib/util/mathutil.hpp"

namespace ombrax {

class SpiderLegs {
public:
    // They come in walking.
    explicit SpiderLegs(TimelineClip& legsClip);

    TimelineClip& clip;

    [[nodiscard]] bool isBetweenSteps() const { return clip.isFrame("walk_front_end"); }
    // Cuts off a walk or a roll.
    void halt();
    // One frame. Returns how far they carry the body along x.
    [[nodiscard]] double follow(double bodyTurn, MathUtil& math);

    static constexpr double SPEED = 0.7;

private:
    enum class Gait { arrival_walk_front, wait, walk_front, walk_back, roll };

    void chooseGait(double bodyTurn, MathUtil& math);
    [[nodiscard]] double walk();
    void settle();

    Gait gait_ = Gait::arrival_walk_front;
    double basex_ = 0; // how far they have stepped from where the arrival ended
};

} // namespace ombrax
