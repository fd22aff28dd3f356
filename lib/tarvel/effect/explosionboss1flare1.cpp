// A mote of light that falls into a dying boss.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class ExplosionBoss1Flare1 final : public Effect {
public:
    ExplosionBoss1Flare1(World& world, Point at) : Effect(world, at, 60) {
        addBlended("asset/cmeffect/boss_crash_flare.png", BlendMode::Add, 0.5).x = 10 + world.visual.between(0, 100);
        alpha = 0;
        scatter();
    }

private:
    void step(Scroll /*scroll*/) override {
        fadeIn(*this, 0.05);
        shrink(*this, 0.05);
    }
};

} // namespace

std::unique_ptr<GameObject> createExplosionBoss1Flare1(World& world, Point at, Param& /*param*/) {
    return std::make_unique<ExplosionBoss1Flare1>(world, at);
}

} // namespace ombrax
