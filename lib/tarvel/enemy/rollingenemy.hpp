// The flight of the roller and its prototype: roll in to a point, drift back while firing, and speed off to the right.
#pragma once

#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {

class RollingEnemy : public Enemy {
protected:
    static constexpr int LAST_OF_ROLLING = 100;
    static constexpr int LAST_OF_FIRING = 400;

    using Enemy::Enemy;

    [[nodiscard]] bool isRolling() const { return frames <= LAST_OF_ROLLING; }
    [[nodiscard]] bool isFiring() const { return !isRolling() && frames <= LAST_OF_FIRING; }

    void fly() {
        if (isRolling()) {
            glideToward(target, 30);
        } else if (isFiring()) {
            x += 0.2;
        } else {
            x += leavingSpeed_;
            leavingSpeed_ += 0.2;
        }
    }

    Point target;

private:
    double leavingSpeed_ = 0.5;
};

} // namespace ombrax
