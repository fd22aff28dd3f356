// A rock that the scorpion throws up and to the left.
#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {
namespace {

// Takes a random throw in the constructor and then falls under constant gravity, spinning as it
// goes.
class ZakoRock1 final : public Enemy {
public:
    static constexpr KindCard card{.hit = {-7, -7, 7, 7}, .score = 0, .scoreRule = ScoreRule::Never};

    ZakoRock1(World& world, Point at, Param& param) : Enemy(world, at, param, card) {
        show(addImage("asset/cmenemy/ZAKO_ROCK_1A.png", 0.4)).rotation = world.visual.between(0, 360);
        velocity_.x = -1 - random(0, 25) / 10;
        // The upward speed lies between 7 and 10. With 0.25 of gravity added before each move, the
        // rock climbs between 94.5 and 195 before it falls.
        velocity_.y = -7 - random(0, 30) / 10;
    }

private:
    void step(Scroll /*scroll*/) override {
        velocity_.y += 0.25;
        moveBy(velocity_);
        img->rotation -= 8;
    }

    void takeRevenge() override {
        // Even on the highest of the tested levels, about half the rocks fire back.
        if (difficulty() == Difficulty::INSANE && randomInt(0, 1) == 1) fireAimed();
    }

    Point velocity_;
};

} // namespace

std::unique_ptr<GameObject> createZakoRock1(World& world, Point at, Param& param) {
    return std::make_unique<ZakoRock1>(world, at, param);
}

} // namespace ombrax
