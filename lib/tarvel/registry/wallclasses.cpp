#include "lib/tarvel/registry/registry.hpp"
#include "lib/tarvel/wall/kinds.hpp"

namespace ombrax {

ObjectClass classOf(WallType type) {
    using enum WallType;
    switch (type) {
    case HIT_STAND: return createWallHitStand;
    default: break;
    }
    return {};
}

} // namespace ombrax
