// A spark shed by the tip of the boost beam.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class ParticleBoost final : public Effect {
public:
    ParticleBoost(World& world, Point at)
        : Effect(world, at, 20), img_(addBlended("asset/cmeffect/hitshot.png", BlendMode::Add, 0.2)) {
        scatter();
    }

private:
    void step(Scroll /*scroll*/) override {
        img_.x += 1.5;
        x -= 0.5;
        fadeOut(*this, 0.05);
        shrink(*this, 0.05);
    }

    Image& img_;
};

} // namespace

std::unique_ptr<GameObject> createParticleBoost(World& world, Point at, Param& /*param*/) {
    return std::make_unique<ParticleBoost>(world, at);
}

} // namespace ombrax
