// A prototype: flies left while it steers onto the ship's row.
#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {
namespace {

// Recomputes its climb from the ship's row on each step and keeps no state but its own leftward
// speed, drawn once between 0.5 and 1.5.
class Zako2 final : public Enemy {
public:
    static constexpr KindCard card{.hit = {-8, -8, 8, 8},
                                   .hitReaction = HitReaction::None,
                                   .revenge = Revenge::Always,
                                   .screenOut = ScreenOut::Stay};

    Zako2(World& world, Point at, Param& param) : Enemy(world, at, param, card), moveX_(0.5 + random(0, 15) / 15) {
        show(addImage("asset/_testenemy1.png", 0.5));
    }

private:
    void step(Scroll /*scroll*/) override {
        const double below = y - myship().y;
        // Positive below means that the ship is higher up. The dead band of 2 is wider than the
        // 0.5 step, so the flyer settles level instead of flickering between up and down.
        const double climb = std::abs(below) > 2 ? std::copysign(1, below) : 0;
        moveBy({-moveX_, -0.5 * climb});
        img->rotation = 10 * climb;
    }

    double moveX_;
};

} // namespace

std::unique_ptr<GameObject> createZako2(World& world, Point at, Param& param) {
    return std::make_unique<Zako2>(world, at, param);
}

} // namespace ombrax
