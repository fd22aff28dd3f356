// The glare of a ground bomb.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class ExplosionBomb1 final : public Explosion {
public:
    ExplosionBomb1(World& world, Point at) : Explosion(world, at, 30, 1, SEType::BOMB_3) {
        // Replaces the wider range of sizes that the base drew.
        img.setScale(percent(60, 80));
        img.blendMode = BlendMode::Add;
    }

private:
    void step(Scroll scroll) override {
        // Thirty renders take off 0.6: a start at 0.8 ends near 0.2, while one at 0.6 stops at the
        // floor. The base step still picks the frame and fades it.
        shrink(img, 0.02);
        Explosion::step(scroll);
    }
};

} // namespace

std::unique_ptr<GameObject> createExplosionBomb1(World& world, Point at, Param& /*param*/) {
    return std::make_unique<ExplosionBomb1>(world, at);
}

} // namespace ombrax
