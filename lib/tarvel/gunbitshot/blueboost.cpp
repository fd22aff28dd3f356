// Blue's boost: a thin beam.
#include "lib/tarvel/myshot/beam.hpp"

namespace ombrax {
namespace {

constexpr BeamCard CARD{.power = 0.8, .height = 16, .glowHeight = 20, .birthReach = 4, .reach = 12, .sparkScale = 0.6};

Volley create(World& world, Point at, int /*index*/) {
    return oneShot<Beam>(world, at, CARD);
}

} // namespace

const WeaponModule blueboost{{.penetration = true, .repeatLimit = 1, .repeatMargin = 2}, create};

} // namespace ombrax
