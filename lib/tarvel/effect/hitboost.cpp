// The spark where a beam or a laser strikes.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class HitBoost final : public Effect {
public:
    // A record may name another picture. Each missing scale counts as 1, so the spark is 0.8 by
    // default, and a scale of 0.5 gives 0.4.
    HitBoost(World& world, Point at, const Param& param)
        : Effect(world, at, 2),
          img_(addBlended(param.asset ? std::string_view(*param.asset) : "asset/cmeffect/hitboost.png",
                          BlendMode::Add)) {
        img_.setScale(0.8 * param.scx.value_or(1), 0.8 * param.scy.value_or(1));
        rotation = world.visual.angle();
    }

private:
    void step(Scroll /*scroll*/) override {
        shrink(img_, 0.2);
        // A fresh angle for each frame makes the spark flicker. It turns the node, while the
        // shrinking acts on the picture inside.
        rotation = world.visual.angle();
    }

    Image& img_;
};

} // namespace

std::unique_ptr<GameObject> createHitBoost(World& world, Point at, Param& param) {
    return std::make_unique<HitBoost>(world, at, param);
}

} // namespace ombrax
