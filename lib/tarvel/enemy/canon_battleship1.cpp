// A deck turret that follows the ship.
#include "lib/tarvel/enemy/canon.hpp"

namespace ombrax {
namespace {

// Canon's step rides the scroll and then calls operate, so aiming and firing always use the
// position already reached in this frame.
class CanonBattleship1 final : public Canon {
public:
    static constexpr KindCard card{.hit = {-10, -10, 10, 10},
                                   .durability = 4,
                                   .scalesDurability = true,
                                   .score = 300,
                                   .isGround = true,
                                   .scorchMark = 0.4,
                                   .revenge = Revenge::VeryHardAndAbove};

    CanonBattleship1(World& world, Point at, Param& param) : Canon(world, at, param, card) {
        // The picture goes through show because operate reaches it through img.
        show(addImage("asset/cmenemy/CANON_BATTLESHIP_1.png", 0.6));
    }

private:
    // The whole picture serves as the gun, so snipe turns it directly, on every second frame.
    void operate() override { snipe(*img); }
};

} // namespace

std::unique_ptr<GameObject> createCanonBattleship1(World& world, Point at, Param& param) {
    return std::make_unique<CanonBattleship1>(world, at, param);
}

} // namespace ombrax
