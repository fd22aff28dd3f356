// The scorch that a destroyed cannon leaves. It is listed with the scenery and swept away with it.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class CanonMark final : public Effect {
public:
    CanonMark(World& world, Point at, const Param& param) : Effect(world, at, UNTIMED) {
        Image& img = addImage("asset/cmeffect/canon_mark.png");
        img.setScale(param.sx.value_or(1), param.sy.value_or(1));
        img.rotation = world.visual.angle();
        w = img.width() * img.xScale;
        h = img.height() * img.yScale;
    }

private:
    void step(Scroll scroll) override { moveBy(scroll); }
};

} // namespace

std::unique_ptr<GameObject> createCanonMark(World& world, Point at, Param& param) {
    return std::make_unique<CanonMark>(world, at, param);
}

} // namespace ombrax
