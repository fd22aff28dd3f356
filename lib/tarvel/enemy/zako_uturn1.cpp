// Crosses most of the screen, makes a half turn to the ship's side, and flies back the way it came.
#include "lib/tarvel/enemy/whirligig.hpp"

namespace ombrax {
namespace {

// While sense_ is 0 the base class flies it in; beginTurn sets sense_ once, and from then on step
// steers by angle_ and no longer watches.
class ZakoUturn1 final : public Whirligig {
public:
    static constexpr KindCard card{.hit = {-8, -8, 8, 8}, .revenge = Revenge::VeryHardOrInsane, .isGroupMember = true};

    ZakoUturn1(World& world, Point at, Param& param)
        : Whirligig(world, at, param, card, "asset/cmenemy/ZAKO_UTURN_1.png", 2) {}

private:
    void step(Scroll /*scroll*/) override {
        if (sense_ == 0) {
            flyIn();
            watchForTurn();
        } else {
            // The turn grows with the speed, so the arc has a radius of about 38 units at any
            // speed: at speed 2 it turns 3 degrees a frame and needs 60 frames. The clamp ends it
            // after 180 degrees, and the enemy flies on straight.
            angle_ = std::clamp(angle_ + 1.5 * speed * sense_, entryAngle_ - 180, entryAngle_ + 180);
            moveBy(calcMovement(angle_, speed));
        }
        renderCommon(-10, dt().bm1, 5);
    }

    void watchForTurn() {
        const bool isBelow = y > myship().y;
        const bool isRight = x > myship().x;
        // Angles grow clockwise, as y points down. Flying left at 180 from below the ship, it
        // turns through 270, which is up and towards the ship.
        if (entry == Entry::Left && x < 100) beginTurn(180, isBelow);
        if (entry == Entry::Right && x > 340) beginTurn(0, !isBelow);
        if (entry == Entry::Down && y > 180) beginTurn(90, isRight);
        if (entry == Entry::Up && y < 60) beginTurn(-90, !isRight);
    }

    void beginTurn(double heading, bool isClockwise) {
        angle_ = entryAngle_ = heading;
        sense_ = isClockwise ? 1 : -1;
    }

    int sense_ = 0; // 0 until it turns
    double entryAngle_ = 0;
    double angle_ = 0;
};

} // namespace

std::unique_ptr<GameObject> createZakoUturn1(World& world, Point at, Param& param) {
    return std::make_unique<ZakoUturn1>(world, at, param);
}

} // namespace ombrax
