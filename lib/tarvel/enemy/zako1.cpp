// A prototype formation member: flies in, doubles back onto the ship's row, and leaves to the right.
#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {
namespace {

// Runs through three phases in one direction, with no way back: left until x drops below 100,
// diagonally right toward the ship's row, then straight right. The row is read anew on each step,
// so the middle phase follows a ship that moves.
class Zako1 final : public Enemy {
public:
    static constexpr KindCard card{
        .hit = {-8, -8, 8, 8}, .hitReaction = HitReaction::None, .screenOut = ScreenOut::Stay, .isGroupMember = true};

    Zako1(World& world, Point at, Param& param) : Enemy(world, at, param, card) {
        show(addImage("asset/_nouse/_testenemy2.png", 0.5));
    }

private:
    enum class Phase { In, Across, Out };

    void step(Scroll /*scroll*/) override {
        switch (phase_) {
        case Phase::In:
            x -= 1.5;
            if (x < 100) phase_ = Phase::Across;
            break;
        case Phase::Across:
            moveBy({1, y < myship().y ? 1.0 : -1.0});
            // The band of 4 is wider than the step of 1, so it cannot be stepped over. A ship
            // resting 50 lower is matched after 46 steps.
            if (std::abs(y - myship().y) <= 4) phase_ = Phase::Out;
            break;
        case Phase::Out: x += 1.5; break;
        }
        img->rotation -= 10;
    }

    void die() override {
        explode();
        reportScore();
        fireAimed(0);
    }

    Phase phase_ = Phase::In;
};

} // namespace

std::unique_ptr<GameObject> createZako1(World& world, Point at, Param& param) {
    return std::make_unique<Zako1>(world, at, param);
}

} // namespace ombrax
