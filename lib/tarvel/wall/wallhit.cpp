// The invisible box that scripts lay under their terrain.
#include "lib/tarvel/wall/kinds.hpp"
#include "lib/tarvel/wall/wall.hpp"

namespace ombrax {

std::unique_ptr<GameObject> createWallHit(World& world, Point at, Param& param) {
    return std::make_unique<Wall>(world, at, param);
}

} // namespace ombrax
