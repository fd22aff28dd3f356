// A burst of light: a circle swells while a rhombus collapses.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class Light1 final : public Effect {
public:
    // At size 1 the circle starts at scale 0.5 and heads for 2, while the rhombus starts at 3 and
    // heads for 0.25. Only the x scale of the record is read, and it sizes both.
    Light1(World& world, Point at, const Param& param)
        : Effect(world, at, 40), size_(param.scx.value_or(1)), isScrolled_(param.isScrolled),
          circle_(addBlended("asset/cmeffect/light_circle.png", BlendMode::Add, size_ / 2)),
          rhombus_(addBlended("asset/cmeffect/light_rhombus.png", BlendMode::Add, 3 * size_)) {
        rhombus_.rotation = world.visual.angle();
    }

private:
    void step(Scroll scroll) override {
        // Only a light that is flagged as scrolled moves with the ground; others keep their place.
        if (isScrolled_) moveBy(scroll);
        easeScale(circle_, 2 * size_, 20);
        easeScale(rhombus_, size_ / 4, 6);
        fadeOut(*this, 0.05, 0);
    }

    double size_;
    bool isScrolled_;
    Image& circle_;
    Image& rhombus_;
};

} // namespace

std::unique_ptr<GameObject> createLight1(World& world, Point at, Param& param) {
    return std::make_unique<Light1>(world, at, param);
}

} // namespace ombrax
