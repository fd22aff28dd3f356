// Green's shot: a trail of bursts where the gunbit has been.
#include "lib/tarvel/gunbitshot/volleys.hpp"

namespace ombrax {
namespace {

constexpr ShotCard CARD{
    .image = "asset/cmmyship/shot_green.png", .scale = {0.9, 0.9}, .hit = {-10, -10, 10, 10}, .power = 0.5};

Volley create(World& world, Point at, int index) {
    soundVolley(world, index, SEType::NORMAL_SHOT);
    return oneShot<Burst>(world, at, CARD);
}

} // namespace

const WeaponModule greenshot{{.penetration = true, .repeatLimit = 6, .repeatMargin = 2}, create};

} // namespace ombrax
