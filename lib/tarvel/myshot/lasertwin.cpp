// A short bolt that only a tough target stops.
#include "lib/tarvel/myshot/unloaded.hpp"

namespace ombrax {
namespace {

constexpr ShotCard CARD{.image = "asset/twin_laser.png", .hit = {-6, -4, 6, 4}, .power = 1.5};

class LaserTwin final : public Shot {
public:
    using Shot::Shot;

    void hitted(double targetDurability) override {
        if (targetDurability > 1) wearDown(targetDurability);
    }
};

Volley create(World& world, Point at, int /*index*/) {
    return oneShot<LaserTwin>(world, at, CARD, Point{8, 0});
}

} // namespace

const WeaponModule lasertwin{{.penetration = true, .repeatLimit = 2, .repeatMargin = 6}, create};

} // namespace ombrax
