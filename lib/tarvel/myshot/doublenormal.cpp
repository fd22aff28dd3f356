// The old main shot with a second, climbing one.
#include "lib/tarvel/myshot/unloaded.hpp"

namespace ombrax {
namespace {

Volley create(World& world, Point at, int index) {
    Volley pair = normalshot.create(world, at, index);
    pair.push_back(std::make_unique<Shot>(world, at, NORMAL_SHOT_CARD, Point{10, -8}, -45));
    return pair;
}

} // namespace

const WeaponModule doublenormal{{.requireSlot = 2, .MultiShot = 2, .repeatLimit = 2, .repeatMargin = 5}, create};

} // namespace ombrax
