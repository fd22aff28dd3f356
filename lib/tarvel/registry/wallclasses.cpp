/*
 * Gives the creating function for a wall type; the moving walls of EnemyType are looked up in that
 * enum's overload.
 */
#include "lib/tarvel/registry/registry.hpp"
#include "lib/tarvel/wall/kinds.hpp"

namespace ombrax {

ObjectClass classOf(WallType type) {
    using enum WallType;
    switch (type) {
    case DUMMY: return createWallDummy;
    case HIT: return createWallHit;
    case HIT_STAND: return createWallHitStand;
    case IMAGE_BG: return createImageBg;
    case DRAGONFLY_WALL: return createDragonflyWall;
    }
    return {};
}

} // namespace ombrax
