// Lightning, bright or dark, along the Ombrax's beam.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class ParticleThunder final : public Effect {
public:
    // The draw of 1 or 2 picks added or multiplied light once, so a bolt stays bright or dark for
    // its whole life.
    ParticleThunder(World& world, Point at) : Effect(world, at, 5) {
        addBlended("asset/cmeffect/ombrax_thunder.png",
                   world.visual.between(1, 2) == 1 ? BlendMode::Add : BlendMode::Multiply, 0.4);
        setScale(percent(100, 150));
        rotation = world.visual.angle();
    }

private:
    void step(Scroll /*scroll*/) override {
        // This shifts the node itself, so the drift is to the left whatever angle the bolt was
        // given.
        x -= 3;
        fadeOut(*this, 0.2);
        scatter();
    }
};

} // namespace

std::unique_ptr<GameObject> createParticleThunder(World& world, Point at, Param& /*param*/) {
    return std::make_unique<ParticleThunder>(world, at);
}

} // namespace ombrax
