// What the middle rock and its debris share: one of four pictures, tumbling along with the scroll.
#pragma once

#include "lib/tarvel/enemy/enemy.hpp"

#include <array>

namespace ombrax {

class DriftingRock : public Enemy {
protected:
    DriftingRock(World& world, Point at, Param& param, const KindCard& card) : Enemy(world, at, param, card) {
        const int type = orDefault(param.type, [this] { return randomInt(1, 4); });
        const auto& picture = PICTURES[static_cast<std::size_t>(std::clamp(type, 1, 4) - 1)];
        show(addImage(picture)).rotation = world.visual.between(1, 360);
    }

    // One draw, in hundredths.
    [[nodiscard]] double hundredths(double min, double max) const { return random(min, max) / 100; }

    // Two draws: from 40 to `forward` hundredths, less from 40 to `back`.
    [[nodiscard]] double jolt(double forward, double back) const {
        const double first = hundredths(40, forward);
        return first - hundredths(40, back);
    }

    void tumble(Scroll scroll) {
        moveBy(scroll + velocity);
        rotation += vr;
    }

    Point velocity;
    double vr = 0; // degrees a frame

private:
    static constexpr std::array<std::string_view, 4> PICTURES{
        "asset/cmenemy/MIDDLE_ROCK_1_1.png", "asset/cmenemy/MIDDLE_ROCK_1_2.png", "asset/cmenemy/MIDDLE_ROCK_1_3.png",
        "asset/cmenemy/MIDDLE_ROCK_1_4.png"};
};

} // namespace ombrax
