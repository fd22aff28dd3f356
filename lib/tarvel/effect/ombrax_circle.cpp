// The dark ring that spreads from the Ombrax's end.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class OmbraxCircle final : public Effect {
public:
    OmbraxCircle(World& world, Point at) : Effect(world, at, 100) {
        addBlended("asset/cmeffect/ombrax_circle.png", BlendMode::Multiply);
        setScale(FAINT);
    }

private:
    void step(Scroll /*scroll*/) override {
        grow(*this, 0.5);
        fadeOut(*this, 0.015);
    }
};

} // namespace

std::unique_ptr<GameObject> createOmbraxCircle(World& world, Point at, Param& /*param*/) {
    return std::make_unique<OmbraxCircle>(world, at);
}

} // namespace ombrax
