// A spark that drifts out of an explosion.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class ParticleBomb1 final : public Effect {
public:
    ParticleBomb1(World& world, Point at, const Param& param)
        : Effect(world, at, 16), img_(addBlended("asset/cmeffect/boss_crash_flare.png", BlendMode::Add, 0.4)) {
        // The random size is drawn only when the record gives none.
        setScale(param.scale ? *param.scale : percent(100, 200));
        rotation = world.visual.angle();
    }

private:
    void step(Scroll /*scroll*/) override {
        // The drift is along the node's own axis, so the node's random angle sets its direction
        // and the node's scale its speed: at 1.8 the spark covers 1.8 a frame.
        img_.x += 1;
        shrink(img_, 0.03);
        img_.isVisible = frames < life;
    }

    Image& img_;
};

} // namespace

std::unique_ptr<GameObject> createParticleBomb1(World& world, Point at, Param& param) {
    return std::make_unique<ParticleBomb1>(world, at, param);
}

} // namespace ombrax
