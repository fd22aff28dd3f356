// Flies left along a sine wave and takes aimed shots.
#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {
namespace {

// Moves left at a steady speed while the height is computed from a running phase. The phase starts
// at 0, so the flight begins on the row where it was spawned, and flyers spawned together with
// equal params keep in step.
constexpr SpriteSheet zako_sin1_ss{
    .image = "asset/cmenemy/ZAKO_SIN_1_ss.png", .frameWidth = 52, .frameHeight = 63, .frameCount = 2};

class ZakoSin1 final : public Enemy {
public:
    static constexpr KindCard card{.hit = {-12, -12, 12, 12}, .revenge = Revenge::VeryHardOrInsane};

    ZakoSin1(World& world, Point at, Param& param)
        : Enemy(world, at, param, card), sprite_(show(addSprite(zako_sin1_ss, 0.6))), speed_(orDefault(param.speed, 2)),
          sinspeed_(orDefault(param.sinspeed, 0.08)), radius_(orDefault(param.radius, 20)), centerY_(at.y) {
        // Staggers the animation and the shots, but not the wave, which has its own phase.
        frames = randomInt(0, 120);
    }

private:
    void step(Scroll /*scroll*/) override {
        x -= speed_;
        phase_ += sinspeed_;
        // Set from the centre rather than added up, so no error builds up. With the defaults a
        // wave lasts about 79 steps and is about 157 long.
        y = centerY_ + radius_ * sine(phase_);
        cycle(sprite_, frames, 2, 2);
        if (every(dt().bm1)) fireAimed();
    }

    Sprite& sprite_;
    double speed_;
    double sinspeed_; // radians a frame
    double radius_;
    double centerY_;
    double phase_ = 0;
};

} // namespace

std::unique_ptr<GameObject> createZakoSin1(World& world, Point at, Param& param) {
    return std::make_unique<ZakoSin1>(world, at, param);
}

} // namespace ombrax
