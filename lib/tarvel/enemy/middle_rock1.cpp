// A drifting rock that bursts into debris, and sometimes has a gunner inside.
#include "lib/tarvel/enemy/driftingrock.hpp"

namespace ombrax {
namespace {

class MiddleRock1 final : public DriftingRock {
public:
    static constexpr KindCard card = middleCard({-25, -25, 25, 25}, 20, 800);

    MiddleRock1(World& world, Point at, Param& param) : DriftingRock(world, at, param, card) {
        img->setScale(0.6);
        alpha = 0;
        // From 0.05 to 0.2 a frame to the left, and as much downward, on top of the scroll.
        velocity.x = -hundredths(5, 20);
        velocity.y = hundredths(5, 20);
        // Two draws from 0.4 to 2, one less the other, so the spin lies between -1.6 and 1.6
        // degrees either way.
        vr = jolt(200, 200);
    }

private:
    void step(Scroll scroll) override {
        fadeIn();
        tumble(scroll);
    }

    // Overrides the card's ring of bullets and does not ask its rule, so debris flies on every
    // difficulty. A `diff` of 2 gives 8 pieces.
    void takeRevenge() override {
        for (int piece = 0; piece < 4 + 2 * dt().diff; ++piece) {
            const double px = scattered(x);
            const double py = scattered(y);
            release(EnemyType::ZAKO_ROCK_2, {px, py});
        }
        if (holdsGunner()) release(EnemyType::ZAKO_LASER_1, position());
    }

    // Two draws that shift the coordinate by at most 49 either way, mostly by little.
    [[nodiscard]] double scattered(double coordinate) const {
        coordinate += random(1, 50);
        return coordinate - random(1, 50);
    }

    [[nodiscard]] bool holdsGunner() const {
        if (difficulty() == Difficulty::EASY) return false;
        // INSANE holds a gunner without a draw; elsewhere a `diff` of 2 gives 4 chances in 10.
        return difficulty() == Difficulty::INSANE || randomInt(1, 10) <= 2 * dt().diff;
    }
};

} // namespace

std::unique_ptr<GameObject> createMiddleRock1(World& world, Point at, Param& param) {
    return std::make_unique<MiddleRock1>(world, at, param);
}

} // namespace ombrax
