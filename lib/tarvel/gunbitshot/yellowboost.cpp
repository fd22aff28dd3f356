// Yellow's boost: a wide fan of three.
#include "lib/tarvel/gunbitshot/volleys.hpp"

namespace ombrax {
namespace {

constexpr ShotCard CARD{.image = "asset/cmmyship/shot_yellow.png", .scale = {0.8, 0.8}, .hit = {-8, -8, 8, 8}};
// Each turn in degrees lies close to the angle of its step: {11, 8} points about 36 degrees down,
// and its picture is turned by 38.
constexpr std::array<FanLine, 3> LINES{{{{16, 2}, 8}, {{11, 8}, 38}, {{5, 11}, 65}}};

Volley create(World& world, Point at, int index) {
    return fan(world, at, index, CARD, LINES, 1);
}

} // namespace

// MultiShot equals the number of LINES.
const WeaponModule yellowboost{{.requireSlot = 3, .MultiShot = 3, .repeatLimit = 12, .repeatMargin = 2}, create};

} // namespace ombrax
