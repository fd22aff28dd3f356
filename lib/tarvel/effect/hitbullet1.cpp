// The ring that a homing bullet leaves on a wall.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class HitBullet1 final : public Effect {
public:
    HitBullet1(World& world, Point at)
        : Effect(world, at, 16), img_(addBlended("asset/cmeffect/enemy_blue_ring.png", BlendMode::Add, 0.2)) {}

private:
    void step(Scroll scroll) override {
        moveBy(scroll);
        easeScale(img_, 0.6, 10);
        fadeOut(img_, 0.05);
    }

    Image& img_;
};

} // namespace

std::unique_ptr<GameObject> createHitBullet1(World& world, Point at, Param& /*param*/) {
    return std::make_unique<HitBullet1>(world, at);
}

} // namespace ombrax
