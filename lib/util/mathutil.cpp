/*
 * Draws numbers from a fixed table and works out angles, distances and turns. Each draw advances
 * one stored position, so the same seed and sequence of calls give the same results, and an added
 * or dropped draw shifts those after it.
 */
#include "lib/util/mathutil.hpp"

#include "platform/exactmath.hpp"

#include <algorithm>

namespace ombrax {

double MathUtil::random(double min, double max) {
    const std::span<const int> table = randomTable();
    // The position moves before the read, so the first draw after seeding takes the entry after
    // the seed's. With bounds 0 and 2, entries below 25000 give 0, those from 75000 give 2 and the
    // rest give 1.
    const double entry = table[static_cast<std::size_t>(++randomTarget_) % table.size()];
    return roundHalfUp(min + (max - min) * (entry / 100000));
}

double MathUtil::spread(double min, double max) {
    const double first = random(min, max);
    const double second = random(min, max);
    return first - second;
}

double MathUtil::addError(double value) {
    const double up = random(1, 1000);
    const double down = random(1, 1000);
    return (value * 0.001) * up - (value * 0.001) * down;
}

void MathUtil::setRandomseed(double seed) {
    randomTarget_ = static_cast<std::int64_t>(mod(seed, static_cast<double>(randomTable().size())));
}

double sine(double radians) {
    return platform::exact::sin(radians);
}

double cosine(double radians) {
    return platform::exact::cos(radians);
}

double calcAngle(Point from, Point to) {
    return platform::exact::atan2(to.y - from.y, to.x - from.x) * 180 / PI;
}

Point calcMovement(double angle, double speed) {
    const double radians = toRadians(angle);
    return {speed * cosine(radians), speed * sine(radians)};
}

double calcDistance(Point a, Point b) {
    const Point gap = b - a;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

double diffAngle(double a, double b) {
    // From 350 to 10 this is 20; from 10 to 350 it is 340, which becomes -20.
    const double turn = mod(b - a, 360.0);
    return turn > 180 ? turn - 360 : turn;
}

double turnToward(double heading, double bearing, double limit) {
    // Negative when the heading has to increase: from 350 toward 10 it is -20, and a limit of 5
    // gives 355.
    const double off = diffAngle(bearing, heading);
    const double turn = std::min(std::abs(off), limit);
    return off < 0 ? heading + turn : heading - turn;
}

} // namespace ombrax
