// A flickering ray that breaks out of a dying boss.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

// The picture's alpha, not the node's, carries the flicker, and the dimming advances on odd frames
// alone.
class ExplosionBoss1Light final : public Effect {
public:
    ExplosionBoss1Light(World& world, Point at)
        : Effect(world, at, 60), img_(addBlended("asset/cmeffect/boss_crash_light.png", BlendMode::Add)),
          turn_(world.visual.spread(1, 20) / 10) {
        // Turning about the bottom centre keeps the foot of the ray fixed while the rest sweeps
        // round it.
        img_.setReferencePoint(ReferencePoint::BottomCenter);
        img_.rotation = world.visual.angle();
        img_.setScale(percent(50, 200));
    }

private:
    void step(Scroll /*scroll*/) override {
        img_.rotation -= turn_;
        if (frames % 2 == 0) {
            img_.alpha = 0.1;
        } else {
            img_.alpha = brightness_;
            // Twenty odd frames bring 1 down to about 0, some 40 frames in all. After that the
            // even frames, at 0.1, are the brighter ones.
            brightness_ = std::max(0.0, brightness_ - 0.05);
        }
    }

    Image& img_;
    double turn_;
    double brightness_ = 1;
};

} // namespace

std::unique_ptr<GameObject> createExplosionBoss1Light(World& world, Point at, Param& /*param*/) {
    return std::make_unique<ExplosionBoss1Light>(world, at);
}

} // namespace ombrax
