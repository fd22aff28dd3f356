// The Ombrax calling in its flyers as it sweeps, for the eye only: a red light along the edge that they come in from
// swells before each of them. Made at the sweep's first frame; `num` is the flyers' interval and `time` the sweep's
// length.
#include "lib/tarvel/bigenemy/windup.hpp"
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

constexpr Color CALL_RED{255, 60, 40};

class OmbraxCall final : public Effect {
public:
    OmbraxCall(World& world, Point at, const Param& param)
        : Effect(world, at, std::max(1, param.time.value_or(1))), interval_(std::max(1, param.num.value_or(1))),
          light_(addBlended("asset/cmeffect/boss_crash_light.png", BlendMode::Add)) {
        light_.fillColor = CALL_RED;
        light_.setScale(1.5, 1.1);
        light_.alpha = 0;
    }

private:
    // Rendered first in the frame that it was made in, so its count is the sweep's.
    void step(Scroll /*scroll*/) override {
        const double windingUp = windup(frames, frames, {.interval = interval_, .first = 1, .last = life});
        light_.alpha = std::min(1.0, static_cast<double>(frames) / 20) * (0.35 + 0.65 * windingUp);
        light_.xScale = 1.5 + 1.5 * windingUp;
    }

    int interval_;
    Image& light_;
};

} // namespace

std::unique_ptr<GameObject> createOmbraxCall(World& world, Point at, Param& param) {
    return std::make_unique<OmbraxCall>(world, at, param);
}

} // namespace ombrax
