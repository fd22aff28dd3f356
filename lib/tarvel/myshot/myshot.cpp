// The ship's main shot: a bolt that swells a little as it flies straight ahead.
#include "lib/tarvel/myshot/shot.hpp"

namespace ombrax {
namespace {

constexpr ShotCard CARD{
    .image = "asset/cmmyship/shot_dragon.png", .scale = {0.8, 0.7}, .hit = {-6, -4, 6, 4}, .power = 1.2};

class MyShot final : public Shot {
public:
    using Shot::Shot;

    void render(Point shooter, bool isShooting) override {
        Shot::render(shooter, isShooting);
        img.yScale = std::min(0.9, img.yScale + 0.03);
    }
};

Volley create(World& world, Point at, int index) {
    soundVolley(world, index, SEType::NORMAL_SHOT);
    return oneShot<MyShot>(world, at + Point{10, 0}, CARD, Point{14, 0});
}

} // namespace

const WeaponModule myshot{{.repeatLimit = 8, .repeatMargin = 3}, create};

} // namespace ombrax
