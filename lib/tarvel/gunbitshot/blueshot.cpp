// Blue's shot: a small bolt, straight ahead.
#include "lib/tarvel/myshot/shot.hpp"

namespace ombrax {
namespace {

constexpr ShotCard CARD{.image = "asset/cmmyship/shot_blue.png", .scale = {0.7, 0.5}, .hit = {-6, -4, 6, 4}};

Volley create(World& world, Point at, int index) {
    soundVolley(world, index, SEType::NORMAL_SHOT);
    return oneShot<Shot>(world, at + Point{10, 0}, CARD, Point{14, 0});
}

} // namespace

const WeaponModule blueshot{{.repeatLimit = 4, .repeatMargin = 4}, create};

} // namespace ombrax
