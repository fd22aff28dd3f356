// The quick burst of a small enemy: a fireball, a core that bursts in sparks, or a machine that breaks apart.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

const SpriteSheet& anyBlast(VisualRandom& visual) {
    static constexpr std::array<const SpriteSheet*, 3> BLASTS{&explosion1_ss, &coreburst_ss, &brokenapart_ss};
    return *BLASTS[static_cast<std::size_t>(visual.between(0, static_cast<double>(BLASTS.size() - 1)))];
}

class ExplosionZako1 final : public Explosion {
public:
    ExplosionZako1(World& world, Point at, const Param& param)
        : Explosion(world, at, 20, 0.5, param.isGround ? SEType::BOMB_3 : SEType::BOMB_1, anyBlast(world.visual)) {}

private:
    void step(Scroll scroll) override {
        shrink(img, 0.02);
        Explosion::step(scroll);
        if (frames != 1 || !world.env.isHigh) return;
        for (int spark = 0; spark < 2; ++spark) addEffect(EffectType::PARTICLE_BOMB_1, position());
    }
};

} // namespace

std::unique_ptr<GameObject> createExplosionZako1(World& world, Point at, Param& param) {
    return std::make_unique<ExplosionZako1>(world, at, param);
}

} // namespace ombrax
