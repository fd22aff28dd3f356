// Flies in along an axis, and turns square toward the ship where it crosses the ship's column or row.
#include "lib/tarvel/enemy/whirligig.hpp"

namespace ombrax {
namespace {

class ZakoHoming2 final : public Whirligig {
public:
    ZakoHoming2(World& world, Point at, Param& param)
        : Whirligig(world, at, param, SMALL_FLYER, "asset/cmenemy/ZAKO_HOMING_2.png", 1.5) {}

private:
    void step(Scroll scroll) override {
        if (turned_) {
            moveBy(*turned_);
        } else {
            flyIn();
            if (hasCrossedMyship()) turned_ = courseToMyship();
        }
        moveBy(scroll);
        renderCommon(-16, dt().bm3, 10);
    }

    [[nodiscard]] bool hasCrossedMyship() const {
        switch (entry) {
        case Entry::Left: return x < myship().x + 10;
        case Entry::Right: return std::abs(x - myship().x) < 10;
        case Entry::Down: return y > myship().y;
        case Entry::Up: return y < myship().y;
        }
        return false;
    }

    [[nodiscard]] Point courseToMyship() const {
        if (entry == Entry::Left || entry == Entry::Right) return {0, y < myship().y ? speed : -speed};
        return {x < myship().x ? speed : -speed, 0};
    }

    std::optional<Point> turned_; // its step after the turn
};

} // namespace

std::unique_ptr<GameObject> createZakoHoming2(World& world, Point at, Param& param) {
    return std::make_unique<ZakoHoming2>(world, at, param);
}

} // namespace ombrax
