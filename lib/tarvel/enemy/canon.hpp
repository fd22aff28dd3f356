// What the cannons share. They never move by themselves, but ride with the scroll.
#pragma once

#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {

class Canon : public Enemy {
public:
    // For an owner that carries the cannon about: turns its footing, which stands upright at 0.
    virtual void turnMount(double degrees) { rotation = degrees; }

    void screenouted() override {
        if (!manualRemove) Enemy::screenouted();
    }

protected:
    Canon(World& world, Point at, Param& param, const KindCard& card) : Enemy(world, at, param, card) {
        orDefault(param.rotation, 0);
    }

    // One frame of turning and firing.
    virtual void operate() = 0;

    // Keeps the gun on the ship and takes exact shots, though not from close by on the gentle levels.
    void snipe(Node& gun) {
        if (every(2)) gun.rotation = angleToMyship();
        if (!every(dt().bm2) || (isGentle() && x < 150)) return;
        addBullet(EnemyType::BULLET_1, position(), {.aim_myship = true, .angle_err = 0, .speed_err = 0});
    }

    [[nodiscard]] static Param exactlyAlong(double angle) { return {.angle = angle, .angle_err = 0, .speed_err = 0}; }
    [[nodiscard]] bool isInView() const { return x > -10 && x < 410 && y > -10 && y < 250; }

    bool manualRemove = false; // its owner ends it, not the sweep

private:
    void step(Scroll scroll) final {
        moveBy(scroll);
        operate();
    }
};

// The two kinds that a wall block carries.
[[nodiscard]] std::unique_ptr<Canon> createCarriedCanonNormal1(World& world);
[[nodiscard]] std::unique_ptr<Canon> createCarriedCanonNormal2(World& world);

} // namespace ombrax
