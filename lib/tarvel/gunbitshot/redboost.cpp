// Red's boost: heavy shots along the aim, which stands still meanwhile.
#include "lib/tarvel/gunbitshot/volleys.hpp"

namespace ombrax {
namespace {

constexpr ShotCard CARD{
    .image = "asset/cmmyship/shot_red.png", .scale = {0.8, 0.8}, .hit = {-6, -6, 6, 6}, .power = 1.8};

Volley create(World& world, Point at, int /*index*/) {
    return alongRedAim(world, at, CARD, 16);
}

} // namespace

const WeaponModule redboost{{.repeatLimit = 8, .repeatMargin = 3}, create};

} // namespace ombrax
