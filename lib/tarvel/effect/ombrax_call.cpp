// The Ombrax calling in a flyer as it sweeps, for the eye only: a red light along the edge that the flyer comes in
// from swells until it comes. `time` is the frames until then.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

constexpr Color CALL_RED{255, 60, 40};

class OmbraxCall final : public Effect {
public:
    OmbraxCall(World& world, Point at, const Param& param)
        : Effect(world, at, std::max(1, param.time.value_or(1))),
          light_(addBlended("asset/cmeffect/boss_crash_light.png", BlendMode::Add)) {
        light_.fillColor = CALL_RED;
        light_.setScale(1.5, 1.1);
        light_.alpha = 0;
    }

private:
    // Rendered first in the frame that it was made in, and last in the one before its flyer's, when it is brightest.
    void step(Scroll /*scroll*/) override {
        const double level = static_cast<double>(frames) / life;
        light_.alpha = 0.35 + 0.65 * level;
        light_.xScale = 1.5 + 1.5 * level;
    }

    Image& light_;
};

} // namespace

std::unique_ptr<GameObject> createOmbraxCall(World& world, Point at, Param& param) {
    return std::make_unique<OmbraxCall>(world, at, param);
}

} // namespace ombrax
