// Flies straight at where the ship was, and takes aimed shots.
#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {
namespace {

// Takes its course once, in the constructor, from param or from the ship's place at that moment.
// From then on step adds the same velocity, so a ship that moves away is not followed, though the
// shots are still aimed.
constexpr SpriteSheet zako_straight1_ss{
    .image = "asset/cmenemy/ZAKO_STRAIGHT_1_ss.png", .frameWidth = 55, .frameHeight = 35, .frameCount = 4};

class ZakoStraight1 final : public Enemy {
public:
    ZakoStraight1(World& world, Point at, Param& param)
        : Enemy(world, at, param, SMALL_FLYER), sprite_(show(addSprite(zako_straight1_ss, 0.5))) {
        const double angle = orDefault(param.angle, angleToMyship());
        velocity_ = calcMovement(angle, orDefault(param.speed, 3.5));
        face(angle);
        // Flyers spawned together start at different frames, so they do not animate and fire in
        // unison.
        frames = randomInt(0, 60);
    }

private:
    void step(Scroll /*scroll*/) override {
        moveBy(velocity_);
        // The 4 matches the sheet's frameCount; change them together.
        cycle(sprite_, frames, 4, 3);
        if (every(dt().bm1)) fireAimed();
    }

    Sprite& sprite_;
    Point velocity_;
};

} // namespace

std::unique_ptr<GameObject> createZakoStraight1(World& world, Point at, Param& param) {
    return std::make_unique<ZakoStraight1>(world, at, param);
}

} // namespace ombrax
