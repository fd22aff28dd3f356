// Green's boost: larger bursts, which tell the gunbits to linger when they strike an enemy.
#include "lib/tarvel/gunbitshot/volleys.hpp"

namespace ombrax {
namespace {

constexpr ShotCard CARD{.image = "asset/cmmyship/shot_green.png", .scale = {1.4, 1.4}, .hit = {-10, -10, 10, 10}};

class GreenBoost final : public Burst {
public:
    using Burst::Burst;

    void hitted(double targetDurability) override {
        if (targetDurability >= 1 && targetDurability < INDESTRUCTIBLE) send(StatusEvent::GREENBOOST_HIT);
        Burst::hitted(targetDurability);
    }
};

Volley create(World& world, Point at, int index) {
    soundVolley(world, index, SEType::NORMAL_SHOT);
    return oneShot<GreenBoost>(world, at, CARD);
}

} // namespace

const WeaponModule greenboost{{.penetration = true, .repeatLimit = 12, .repeatMargin = 2}, create};

} // namespace ombrax
