// The launch rule, by which bullets and whatever flies like them leave their birth point.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

struct Course {
    double angle = 0;
    double speed = 0;

    [[nodiscard]] Point step(double factor = 1) const { return calcMovement(angle, speed * factor); }

    // Turns hard toward the bearing while braking for the first 45 frames, then gently while gathering speed.
    void swerve(int frames, double bearing);
    void brake() { speed = std::max(0.0, speed - 0.1); }
    void accelerate() { speed += 0.1; }
};

// The record's `angle` (180 when absent), which `aim_myship` replaces with the direction of the ship. No draw.
double launchAngle(const World& world, Point from, Param& param);

// Aims, then adds the angle's error and the speed's, which never slows. Four draws, whatever the errors are. The
// record is left holding the result.
Course launch(const World& world, Point from, Param& param, double defaultSpeed);

} // namespace ombrax
