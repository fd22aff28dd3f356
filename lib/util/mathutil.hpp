// The random source and the arithmetic that play is made of. All of it is part of the replay format.
#pragma once

#include "platform/geometry.hpp"

#include <cmath>
#include <cstdint>
#include <span>

namespace ombrax {

using platform::Point;

// Whole numbers from 0 to 99999. Changing one entry breaks every stored replay.
[[nodiscard]] std::span<const int> randomTable();

// Every decision that affects play draws from here, one draw to a statement: C++ leaves the order of operands and
// arguments to the compiler.
class MathUtil {
public:
    // One draw: a whole number within the bounds, which may come in either order.
    double random(double min, double max);
    int randomInt(int min, int max) { return static_cast<int>(random(min, max)); }
    // Two draws: the first less the second.
    double spread(double min, double max);
    // Two draws: a spread of up to 0.999 * value either way.
    double addError(double value);
    // One draw, from 0 to 1.
    double randomAS3() { return random(0, 100000) / 100000; }

    void setRandomseed(double seed);
    [[nodiscard]] std::int64_t randomTarget() const { return randomTarget_; }

private:
    std::int64_t randomTarget_ = 1;
};

// Angles are degrees, 0 along +x and 90 down the screen, converted with this value of pi.
inline constexpr double PI = 3.14159;

[[nodiscard]] constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}

// Of radians. Out of line, so that no compiler works one out with a library of its own.
[[nodiscard]] double sine(double radians);
[[nodiscard]] double cosine(double radians);

[[nodiscard]] double calcAngle(Point from, Point to);
[[nodiscard]] Point calcMovement(double angle, double speed);
[[nodiscard]] double calcDistance(Point a, Point b);
// The signed turn from a to b, above -180 and at most 180.
[[nodiscard]] double diffAngle(double a, double b);
// The heading, turned toward the bearing by at most `limit`. It is not folded back into one turn.
[[nodiscard]] double turnToward(double heading, double bearing, double limit);

// The remainder with the sign of the divisor.
[[nodiscard]] inline double mod(double a, double b) {
    return a - std::floor(a / b) * b;
}
[[nodiscard]] constexpr int mod(int a, int b) {
    return (a % b + b) % b;
}
[[nodiscard]] inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}
[[nodiscard]] inline bool isNaN(double value) {
    return std::isnan(value);
}

// Closes one `divisor`th of the gap to the target.
constexpr void easeToward(double& value, double target, double divisor) {
    value += (target - value) / divisor;
}

} // namespace ombrax
