// The comet that the Ombrax's gunbits fire.
#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {
namespace {

class Bullet8 final : public ColoredShot {
public:
    // The head of the picture, 25 units behind its middle, lies over the hit box.
    static constexpr Look look{
        .color = GunbitColor::YELLOW, .offset = {12.5, 0}, .scale = {0.5, 0.375}, .thinnest = 200};

    Bullet8(World& world, Point at, Param& param) : ColoredShot(world, at, param, 4, look) {
        addSE(SEType::EMEMY_SHOT_2);
    }
};

} // namespace

std::unique_ptr<GameObject> createBullet8(World& world, Point at, Param& param) {
    return std::make_unique<Bullet8>(world, at, param);
}

} // namespace ombrax
