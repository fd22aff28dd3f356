// The blast of a middle enemy: light, then fire, then soot.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

// With these bounds the picture is added before frame 5, drawn normally from 5 to 20, and
// multiplied from 21 on.
constexpr int FIRE_FROM = 5;
constexpr int SOOT_FROM = 21;

class ExplosionZako2 final : public Explosion {
public:
    ExplosionZako2(World& world, Point at, const Param& param)
        : Explosion(world, at, 30, 1, unlessMuted(param, SEType::BOMB_2)) {}

private:
    void step(Scroll scroll) override {
        Explosion::step(scroll);
        img.blendMode = frames < FIRE_FROM   ? BlendMode::Add
                        : frames < SOOT_FROM ? BlendMode::Normal
                                             : BlendMode::Multiply;
        // The equality test lets the sparks out once, on the frame that the fire begins, and only
        // at high quality.
        if (frames != FIRE_FROM || !world.env.isHigh) return;
        for (int spark = 0; spark < 8; ++spark) {
            const Point offset{world.visual.spread(0, 60), world.visual.spread(0, 60)};
            // A given scale replaces the random one that ParticleBomb1 would draw, so these eight
            // sparks share one size.
            addEffect(EffectType::PARTICLE_BOMB_1, position() + offset, {.scale = 1.8});
        }
    }
};

} // namespace

std::unique_ptr<GameObject> createExplosionZako2(World& world, Point at, Param& param) {
    return std::make_unique<ExplosionZako2>(world, at, param);
}

} // namespace ombrax
