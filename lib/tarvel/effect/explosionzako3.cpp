// The great fireball that ends a boss's explosion.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {

std::unique_ptr<GameObject> createExplosionZako3(World& world, Point at, Param& param) {
    return std::make_unique<Explosion>(world, at, 30, 1.3, unlessMuted(param, SEType::BOMB_4));
}

} // namespace ombrax
