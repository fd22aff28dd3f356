// The small shot: a gunbit can catch it, and it is never fired at point-blank range.
#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {
namespace {

double pointBlank(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::EASY: return 200;
    case Difficulty::NORMAL: return 160;
    case Difficulty::HARD: return 50;
    case Difficulty::VERYHARD: return 40;
    case Difficulty::INSANE: break;
    }
    return 24;
}

class Bullet1 final : public PlainShot {
public:
    Bullet1(World& world, Point at, Param& param) : PlainShot(world, at, param, 2) {
        img.setScale(0.72);
        if (calcDistance(at, myship()) < pointBlank(difficulty())) cull();
    }

    void hitted(double damage) override { wearDown(damage); }
};

} // namespace

std::unique_ptr<GameObject> createBullet1(World& world, Point at, Param& param) {
    return std::make_unique<Bullet1>(world, at, param);
}

} // namespace ombrax
