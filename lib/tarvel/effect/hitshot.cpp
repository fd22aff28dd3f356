// A small spark.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class HitShot final : public Effect {
public:
    HitShot(World& world, Point at) : Effect(world, at, 8), img_(addImage("asset/cmeffect/hitshot.png", 0.5)) {}

private:
    // The scroll is ignored here, so this step does not carry the spark along with the ground
    // during its eight frames.
    void step(Scroll /*scroll*/) override { shrink(img_, 0.05); }

    Image& img_;
};

} // namespace

std::unique_ptr<GameObject> createHitShot(World& world, Point at, Param& /*param*/) {
    return std::make_unique<HitShot>(world, at);
}

} // namespace ombrax
