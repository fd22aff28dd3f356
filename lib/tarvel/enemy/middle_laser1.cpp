// A gunship that fires pairs of needles straight ahead.
#include "lib/tarvel/enemy/cruiser.hpp"
#include "lib/tarvel/enemy/motiontables.hpp"

namespace ombrax {
namespace {

class MiddleLaser1 final : public Cruiser {
public:
    // A tall, narrow box, 20 wide and 48 high, that takes in the rows of both guns.
    static constexpr KindCard card = middleCard({-10, -24, 10, 24}, 24, 1000);

    MiddleLaser1(World& world, Point at, Param& param) : Cruiser(world, at, param, card, middle_laser1_tl(), 0.8) {}

private:
    void shootBullet() override {
        if (!every(dt().bm_ml1)) return;
        // Both needles leave on the same frame, 22 above and 22 below the centre, and heading 180
        // sends them left wherever the ship is.
        fireNeedle({-8, -22}, 180, 5);
        fireNeedle({-8, 22}, 180, 5);
    }
};

} // namespace

std::unique_ptr<GameObject> createMiddleLaser1(World& world, Point at, Param& param) {
    return std::make_unique<MiddleLaser1>(world, at, param);
}

} // namespace ombrax
