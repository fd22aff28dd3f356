// Chases the ship, circling back from off the screen until it is killed.
#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {
namespace {

class ZakoHoming1 final : public Enemy {
public:
    static constexpr KindCard card{.hit = {-8, -8, 8, 8},
                                   .scoreRule = ScoreRule::UnlessZero,
                                   .revenge = Revenge::VeryHardOrInsane,
                                   .screenOut = ScreenOut::Stay};

    ZakoHoming1(World& world, Point at, Param& param)
        : Enemy(world, at, param, card), speed_(orDefault(param.speed, 1.5)), angle_(angleToMyship()) {
        set.score = orDefault(param.score, card.score);
        show(addImage("asset/cmenemy/ZAKO_HOMING_1.png", 0.5));
        face(angle_);
        frames = randomInt(0, 60);
    }

private:
    void step(Scroll /*scroll*/) override {
        angle_ = turnToward(angle_, angleToMyship(), speed_);
        moveBy(calcMovement(angle_, speed_));
        face(angle_);
        if (every(dt().bm1)) fireAimed();
    }

    double speed_; // also its turn limit, in degrees a frame
    double angle_;
};

} // namespace

std::unique_ptr<GameObject> createZakoHoming1(World& world, Point at, Param& param) {
    return std::make_unique<ZakoHoming1>(world, at, param);
}

} // namespace ombrax
