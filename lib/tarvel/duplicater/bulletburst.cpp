/*
 * Fires a whole burst in one render, then marks it removed.
 */
#include "lib/tarvel/duplicater/bulletburst.hpp"

#include "lib/tarvel/enemy/launch.hpp"

namespace ombrax {

void BulletBurst::render(Scroll /*scroll*/) {
    for (int number = 1; number <= num; ++number) {
        shared_.angle = nextAngle(number);
        world.post(ObjectAddEvent::ADD_TO_BULLET, bullet_, position(), shared_);
    }
    set.removed = true;
}

// The base sets `num` before `angle_` needs it. Five shots 20 apart start 40 below the aim: -40,
// -20, 0, 20, 40.
BulletFan::BulletFan(World& world, Point at, Param& param, EnemyType bullet)
    : BulletBurst(world, at, bullet, orDefault(param.num, 5), {.color = param.color, .speed = param.speed}),
      margin_(orDefault(param.angle_margin, 20)), angle_(launchAngle(world, at, param) - margin_ * (num - 1) / 2) {}

} // namespace ombrax
