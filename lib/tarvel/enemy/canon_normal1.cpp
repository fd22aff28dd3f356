// A ground cannon whose gun follows the ship.
#include "lib/tarvel/enemy/canon.hpp"

namespace ombrax {
namespace {

class CanonNormal1 final : public Canon {
public:
    static constexpr KindCard card{.hit = {-10, -10, 10, 10},
                                   .durability = 4,
                                   .scalesDurability = true,
                                   .score = 300,
                                   .isGround = true,
                                   .revenge = Revenge::VeryHardAndAbove};

    CanonNormal1(World& world, Point at, Param& param)
        : Canon(world, at, param, card), gun_(addImage("asset/cmenemy/CANON_NORMAL_1_GUN.png", 0.6)) {
        // The base constructor has already filled in param.rotation when none was given, so it can
        // be read here without a check.
        show(addImage("asset/cmenemy/CANON_NORMAL_1.png", 0.5)).rotation = *param.rotation;
        manualRemove = param.manualRemove;
    }

    // Only the picture of the mount turns. Turning the whole cannon would carry the gun round with
    // it and throw off the aim that snipe sets.
    void turnMount(double degrees) override { img->rotation = degrees; }

private:
    void operate() override { snipe(gun_); }

    Image& gun_;
};

} // namespace

std::unique_ptr<GameObject> createCanonNormal1(World& world, Point at, Param& param) {
    return std::make_unique<CanonNormal1>(world, at, param);
}

// The cannon starts at the origin, so the owner has to place it. With manualRemove set, leaving
// the screen does not end it, and the owner must do that as well.
std::unique_ptr<Canon> createCarriedCanonNormal1(World& world) {
    Param param{.manualRemove = true};
    return std::make_unique<CanonNormal1>(world, Point{}, param);
}

} // namespace ombrax
