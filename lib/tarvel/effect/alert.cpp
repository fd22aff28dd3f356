// The warning sign: blinks twice where a formation is about to enter.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class Alert final : public Effect {
public:
    Alert(World& world, Point at) : Effect(world, at, 120) {
        addImage("asset/cmeffect/alert.png", 0.4);
        alpha = 0;
        keepInside(30);
        addSE(SEType::ALERT);
    }

private:
    void step(Scroll /*scroll*/) override {
        const bool isLit = (life - frames) / 30 % 2 == 1;
        isLit ? fadeIn(*this, 0.05) : fadeOut(*this, 0.05, 0);
    }
};

} // namespace

std::unique_ptr<GameObject> createAlert(World& world, Point at, Param& /*param*/) {
    return std::make_unique<Alert>(world, at);
}

} // namespace ombrax
