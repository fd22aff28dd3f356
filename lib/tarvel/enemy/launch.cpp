/*
 * Settles the heading and speed at birth, and lets a Course bend its path later. launch() aims
 * first and adds errors afterwards, so the errors spread around the aimed direction.
 */
#include "lib/tarvel/enemy/launch.hpp"

namespace ombrax {

void Course::swerve(int frames, double bearing) {
    const bool isBraking = frames <= 45;
    isBraking ? brake() : accelerate();
    angle = turnToward(angle, bearing, isBraking ? 4 : 0.8);
}

double launchAngle(const World& world, Point from, Param& param) {
    if (param.aim_myship) param.angle = world.status.getMyshipAngle(from);
    return orDefault(param.angle, 180);
}

Course launch(const World& world, Point from, Param& param, double defaultSpeed) {
    Course course{launchAngle(world, from, param), orDefault(param.speed, defaultSpeed)};
    course.angle += world.math.addError(orDefault(param.angle_err, 0));
    // A negative error counts as 0: at speed 3, an error of -0.4 leaves 3 and one of 0.4 gives
    // 3.4.
    course.speed += std::max(0.0, world.math.addError(orDefault(param.speed_err, 0)));
    param.angle = course.angle;
    param.speed = course.speed;
    return course;
}

} // namespace ombrax
