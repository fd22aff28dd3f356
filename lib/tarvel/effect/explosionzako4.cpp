// The pop of a bullet that was shot down.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {

std::unique_ptr<GameObject> createExplosionZako4(World& world, Point at, Param& param) {
    return std::make_unique<Explosion>(world, at, 30, 0.2, unlessMuted(param, SEType::BOMB_5));
}

} // namespace ombrax
