/*
 * Gives a wall its size, its indestructible state and its hit box.
 */
#include "lib/tarvel/wall/wall.hpp"

namespace ombrax {

Wall::Wall(World& world, Point at, Param& param, double defaultSize, std::optional<Box> box) : GameObject(world, at) {
    w = orDefault(param.w, defaultSize);
    h = orDefault(param.h, defaultSize);
    set.durability = INDESTRUCTIBLE;
    // Falls back on w and h, so they must be set first.
    setHit(box.value_or(Box{0, 0, w, h}));
    hit.setColor({0, 150, 150, 100});
}

} // namespace ombrax
