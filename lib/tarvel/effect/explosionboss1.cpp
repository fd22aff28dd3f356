// A boss's death: a ring closes on a flickering core amid rays and small bursts, then all of it blows apart.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

// The render in which the core bursts. The 50 renders after it are left for the ring to fly
// outward.
constexpr int CLIMAX = 350;

// Runs in three phases by `frames`: gathering up to 349, the blast at 350, and the ring's growth
// from 351 to 400. The bursts and flares are separate effects, posted to the world and not owned
// here.
class ExplosionBoss1 final : public Effect {
public:
    ExplosionBoss1(World& world, Point at, const Param& param)
        : Effect(world, at, CLIMAX + 50), core_(addBlended("asset/cmeffect/boss_crash_center.png", BlendMode::Add)),
          ring_(addBlended("asset/cmeffect/boss_crash_ring.png", BlendMode::Add, 4)), reach_{param.l.value_or(100),
                                                                                             param.t.value_or(100),
                                                                                             param.r.value_or(100),
                                                                                             param.b.value_or(100)} {
        // The ring starts unseen at four times its size, and gather() brings it up while closing
        // it.
        ring_.alpha = 0;
    }

private:
    void step(Scroll /*scroll*/) override {
        if (frames < CLIMAX) return gather();
        if (frames > CLIMAX) return grow(ring_, 0.25);
        core_.isVisible = false;
        // Reached in exactly one render, so the sixteen blasts go off together and only once.
        for (int blast = 0; blast < 16; ++blast) addEffect(EffectType::EXPLOSION_ZAKO_3, scatteredPoint());
    }

    void gather() {
        core_.rotation = world.visual.angle();
        // Fully lit after 250 renders. The scale falls from 4 by 0.011 a render, to about 0.16 at
        // the last one before the climax.
        fadeIn(ring_, 0.004);
        shrink(ring_, 0.011, 0.1);
        if (frames % 16 == 0) addEffect(EffectType::EXPLOSION_BOSS_1_LIGHT, position());
        if (frames % 3 == 0) addEffect(EffectType::EXPLOSION_BOSS_1_FLARE_1, position());
        if (frames % 6 == 0) addEffect(EffectType::EXPLOSION_ZAKO_1, scatteredPoint());
    }

    // Each axis takes one draw to either side, and the two partly cancel. With a reach of 100 all
    // round, a point lies within 100 of the centre on each axis, more often near it than at the
    // rim.
    [[nodiscard]] Point scatteredPoint() const {
        Point point = position();
        point.x -= world.visual.between(0, reach_.l);
        point.x += world.visual.between(0, reach_.r);
        point.y -= world.visual.between(0, reach_.t);
        point.y += world.visual.between(0, reach_.b);
        return point;
    }

    Image& core_;
    Image& ring_;
    Box reach_; // how far from the centre the bursts may lie, on each side
};

} // namespace

std::unique_ptr<GameObject> createExplosionBoss1(World& world, Point at, Param& param) {
    return std::make_unique<ExplosionBoss1>(world, at, param);
}

} // namespace ombrax
