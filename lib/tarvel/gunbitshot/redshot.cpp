// Red's shot: each one turns the shared aim a little further back along the ship's path.
#include "lib/tarvel/gunbitshot/volleys.hpp"

namespace ombrax {
namespace {

constexpr ShotCard CARD{
    .image = "asset/cmmyship/shot_red.png", .scale = {0.5, 0.5}, .hit = {-5, -5, 5, 5}, .power = 1.3};

Volley create(World& world, Point at, int /*index*/) {
    auto& aim = world.status.setting_red;
    const Point wake = world.status.myship_history.wake();
    easeToward(aim.dbX, wake.x, 4);
    easeToward(aim.dbY, wake.y, 4);
    aim.angle = calcAngle({}, {aim.dbX, aim.dbY});
    return alongRedAim(world, at, CARD, 12);
}

} // namespace

const WeaponModule redshot{{.repeatLimit = 6, .repeatMargin = 2}, create};

} // namespace ombrax
