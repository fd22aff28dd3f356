/*
 * Makes a WallHitStand and hands its ownership to the caller.
 */
#include "lib/tarvel/wall/kinds.hpp"
#include "lib/tarvel/wall/wall.hpp"

namespace ombrax {

std::unique_ptr<GameObject> createWallHitStand(World& world, Point at, Param& param) {
    return std::make_unique<WallHitStand>(world, at, param);
}

} // namespace ombrax
