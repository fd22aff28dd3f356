// A drop of the wounded dragon's blood, which flies out and slows.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class MyBlood final : public Effect {
public:
    // The two angles do different work: the node's sets the direction of flight, since the picture
    // moves along the node's own x axis, and the picture's only spins the drop.
    MyBlood(World& world, Point at, const Param& param)
        : Effect(world, at, 20), img_(addImage("asset/cmeffect/blood_myship.png", param.scx.value_or(1) / 2)),
          range_(world.visual.between(40, 100)) {
        if (param.isAdd) img_.blendMode = BlendMode::Add;
        img_.alpha = 0.1;
        img_.rotation = world.visual.angle();
        rotation = world.visual.angle();
    }

private:
    void step(Scroll /*scroll*/) override {
        easeScale(img_, 0.1, 20);
        easeToward(img_.x, range_, 20);
        // The drop brightens from 0.1 up to frame 6, then fades for the rest of its 20 frames.
        frames <= 6 ? fadeIn(img_, 0.1) : fadeOut(img_, 0.05, 0);
        img_.rotation += 4;
    }

    Image& img_;
    double range_;
};

} // namespace

std::unique_ptr<GameObject> createMyBlood(World& world, Point at, Param& param) {
    return std::make_unique<MyBlood>(world, at, param);
}

} // namespace ombrax
