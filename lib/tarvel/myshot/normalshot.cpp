// The forerunner of the main shot.
#include "lib/tarvel/myshot/unloaded.hpp"

namespace ombrax {
namespace {

Volley create(World& world, Point at, int index) {
    soundVolley(world, index, SEType::NORMAL_SHOT);
    return oneShot<Shot>(world, at, NORMAL_SHOT_CARD, Point{10, 0});
}

} // namespace

const WeaponModule normalshot{{.repeatLimit = 2, .repeatMargin = 5}, create};

} // namespace ombrax
