// Yellow's shot: a narrow fan of two.
#include "lib/tarvel/gunbitshot/volleys.hpp"

namespace ombrax {
namespace {

constexpr ShotCard CARD{.image = "asset/cmmyship/shot_yellow.png", .scale = {0.5, 0.5}, .hit = {-5, -5, 5, 5}};
constexpr std::array<FanLine, 2> LINES{{{{10, 2}, 10}, {{9, 4}, 30}}};

Volley create(World& world, Point at, int index) {
    return fan(world, at, index, CARD, LINES, 1.2);
}

} // namespace

const WeaponModule yellowshot{{.requireSlot = 2, .MultiShot = 2, .repeatLimit = 4, .repeatMargin = 4}, create};

} // namespace ombrax
