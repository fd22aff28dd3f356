// One missile at a time.
#include "lib/tarvel/mymissile/missiles.hpp"

namespace ombrax {
namespace {

constexpr ShotCard CARD{.image = "asset/MISSULE.png", .hit = {-6, -4, 6, 4}};

Volley create(World& world, Point at, int /*index*/) {
    return oneShot<NormalMissile>(world, at);
}

} // namespace

NormalMissile::NormalMissile(World& world, Point at) : Shot(world, at, CARD, {1, 2}) {}

const WeaponModule normalmissile{{.repeatLimit = 1, .repeatMargin = 6}, create};

} // namespace ombrax
