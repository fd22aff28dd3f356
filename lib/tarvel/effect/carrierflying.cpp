// The item carrier, rid of its egg: dips, then flaps away.
#include "lib/tarvel/effect/effect.hpp"
#include "lib/tarvel/enemy/carrier1_ss.hpp"

namespace ombrax {
namespace {

constexpr std::array WINGBEAT{1, 2, 3, 4, 3, 2};

class CarrierFlying final : public Effect {
public:
    CarrierFlying(World& world, Point at) : Effect(world, at, 60), img_(addSprite(carrier1_ss, 0.5)) {}

private:
    void step(Scroll /*scroll*/) override {
        vy_ -= 0.2;
        moveBy({-2, vy_});
        img_.currentFrame = WINGBEAT[static_cast<std::size_t>(frames / 2) % WINGBEAT.size()];
    }

    Sprite& img_;
    double vy_ = 3;
};

} // namespace

std::unique_ptr<GameObject> createCarrierFlying(World& world, Point at, Param& /*param*/) {
    return std::make_unique<CarrierFlying>(world, at);
}

} // namespace ombrax
