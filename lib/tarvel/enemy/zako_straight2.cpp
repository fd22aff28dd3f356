// Brakes to a halt, lights its engine, and dashes on along the same line.
#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {
namespace {

// Passes once through braking, waiting and dashing. The phases change only speed_, while angle_
// stays as it was set, and the single move after the switch serves all three; during the wait it
// moves by nothing because the speed is 0.
constexpr SpriteSheet zako_straight2_ss{
    .image = "asset/cmenemy/ZAKO_STRAIGHT_2_ss.png", .frameWidth = 70, .frameHeight = 32, .frameCount = 4};

class ZakoStraight2 final : public Enemy {
public:
    static constexpr KindCard card{.hit = {-8, -8, 8, 8}, .durability = 4, .revenge = Revenge::VeryHardOrInsane};

    ZakoStraight2(World& world, Point at, Param& param)
        : Enemy(world, at, param, card), sprite_(show(addSprite(zako_straight2_ss, 0.6))),
          angle_(orDefault(param.angle, angleToMyship())), speed_(orDefault(param.speed, 3.5)), speedmax_(2 * speed_) {
        face(angle_);
        frames = randomInt(0, 60);
    }

private:
    enum class Phase { Brake, Wait, Dash };

    void step(Scroll /*scroll*/) override {
        switch (phase_) {
        case Phase::Brake:
            speed_ = std::max(0.0, speed_ - 0.1);
            // The shot and the change of phase below run once, on the step that reaches 0. From
            // 3.5 that takes about 35 steps.
            if (speed_ > 0) break;
            if (!isGentle()) {
                addBullet(EnemyType::BULLET_2, position(), {.aim_myship = true, .angle_err = 5, .speed_err = 1});
            }
            phase_ = Phase::Wait;
            break;
        case Phase::Wait:
            cycle(sprite_, frames, 4, 4);
            // Reaches 0 on the fifteenth waiting step, and the dash starts on the next one.
            if (--move_wait_ == 0) phase_ = Phase::Dash;
            break;
        case Phase::Dash:
            // With the default speed the limit is 7, reached after about 59 steps.
            speed_ = std::min(speedmax_, speed_ + 0.12);
            cycle(sprite_, frames, 4, 2);
            break;
        }
        moveBy(calcMovement(angle_, speed_));
    }

    Sprite& sprite_;
    double angle_;
    double speed_;
    double speedmax_;
    Phase phase_ = Phase::Brake;
    int move_wait_ = 15;
};

} // namespace

std::unique_ptr<GameObject> createZakoStraight2(World& world, Point at, Param& param) {
    return std::make_unique<ZakoStraight2>(world, at, param);
}

} // namespace ombrax
