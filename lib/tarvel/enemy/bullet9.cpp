// The mine: creeps for a while, then shrinks away. It is listed among the enemies, so it can be shot.
#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {
namespace {

constexpr double CREEP = 0.3;
constexpr double SMALLEST = 0.01;

class Bullet9 final : public ColoredShot {
public:
    static constexpr Look look{.color = GunbitColor::GREEN, .scale = {0.5, 0.4}, .thinnest = 300};

    Bullet9(World& world, Point at, Param& param) : ColoredShot(world, at, param, 8, look) {
        velocity = calcMovement(*param.angle, CREEP);
        addSE(SEType::EMEMY_SHOT_3);
    }

    void hitted(double /*damage*/) override {
        set.removed = true;
        addEffect(EffectType::EXPLOSION_ZAKO_1, position());
    }

private:
    void step(Scroll scroll) override {
        ColoredShot::step(scroll);
        if (frames < dt().b4_gg5) return;
        hit.enabled = false;
        setScale(std::max(SMALLEST, xScale - 0.05));
        if (xScale == SMALLEST) set.removed = true;
    }
};

} // namespace

std::unique_ptr<GameObject> createBullet9(World& world, Point at, Param& param) {
    return std::make_unique<Bullet9>(world, at, param);
}

} // namespace ombrax
