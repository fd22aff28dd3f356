// The ship's boost beam.
#include "lib/tarvel/myshot/beam.hpp"

namespace ombrax {
namespace {

// The default 60 frames at speed 16 let the beam grow from 8 to 968. The glow is 12 higher than
// the picture.
constexpr BeamCard CARD{.height = 32, .glowHeight = 44, .birthReach = 16, .reach = 16, .shedsParticles = true};

Volley create(World& world, Point at, int index) {
    soundVolley(world, index, SEType::NORMAL_BOOST);
    return oneShot<Beam>(world, at, CARD);
}

} // namespace

const WeaponModule myboost{{.penetration = true, .repeatLimit = 1, .repeatMargin = 2}, create};

} // namespace ombrax
