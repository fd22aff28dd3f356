// The comet that the Ombrax's gunbits fire.
#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {
namespace {

class Bullet8 final : public ColoredShot {
public:
    static constexpr Look look{.color = GunbitColor::YELLOW, .offset = {10, 0}, .scale = {0.4, 0.3}, .thinnest = 200};

    Bullet8(World& world, Point at, Param& param) : ColoredShot(world, at, param, 4, look) {
        addSE(SEType::EMEMY_SHOT_2);
    }
};

} // namespace

std::unique_ptr<GameObject> createBullet8(World& world, Point at, Param& param) {
    return std::make_unique<Bullet8>(world, at, param);
}

} // namespace ombrax
