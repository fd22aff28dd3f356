// A bullet that can be shot down.
#include "lib/tarvel/enemy/enemy.hpp"
#include "lib/tarvel/enemy/launch.hpp"

namespace ombrax {
namespace {

// Fixes its velocity once, in the constructor, and then moves by it unchanged while the picture
// spins and grows.
class ZakoDestbullet1 final : public Enemy {
public:
    static constexpr KindCard card{.hit = {-6, -6, 6, 6},
                                   .score = 0,
                                   .scoreRule = ScoreRule::Never,
                                   .hitReaction = HitReaction::None,
                                   .explosion = EffectType::EXPLOSION_ZAKO_4};

    ZakoDestbullet1(World& world, Point at, Param& param) : Enemy(world, at, param, card) {
        // The result is dropped on purpose: orDefault writes the default into param itself, and
        // launch is handed that param next, so this line has to come first.
        orDefault(param.angle, angleToMyship());
        velocity_ = launch(world, at, param, 2).step(dt().bs1);
        show(addImage("asset/cmenemy/ZAKO_BULLET_DEST.png", 0.4)).rotation = 90;
        setScale(0.5);
    }

private:
    void step(Scroll /*scroll*/) override {
        moveBy(velocity_);
        img->rotation -= 16;
        // Grows from 0.5 to full size in about ten steps, and std::min holds it there.
        setScale(std::min(1.0, xScale + 0.05));
    }

    Point velocity_;
};

} // namespace

std::unique_ptr<GameObject> createZakoDestbullet1(World& world, Point at, Param& param) {
    return std::make_unique<ZakoDestbullet1>(world, at, param);
}

} // namespace ombrax
