// What all walls share: a solid box that never reacts. Whatever touches it does.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

// Placed by its top-left corner, and carried by the scroll.
class Wall : public GameObject {
public:
    // The box covers `w` by `h` of the param unless one is given.
    Wall(World& world, Point at, Param& param, double defaultSize = 16, std::optional<Box> box = {});

    void render(Scroll scroll) override { moveBy(scroll); }
};

// An invisible wall that its owner places, and ends by setting `removed`.
class WallHitStand : public Wall {
public:
    using Wall::Wall;
    WallHitStand(World& world, Point at, Param&& size) : Wall(world, at, size) {}

    void render(Scroll /*scroll*/) override {}
    void screenouted() override {}
};

} // namespace ombrax
