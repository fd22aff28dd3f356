// The large shot.
#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {
namespace {

class Bullet2 final : public PlainShot {
public:
    Bullet2(World& world, Point at, Param& param) : PlainShot(world, at, param, 4) {
        img.setScale(1.2);
        // Adding light can only brighten what lies behind, so a dark picture would all but vanish.
        // The blend is therefore kept to the white one.
        if (isWhite()) img.blendMode = BlendMode::Add;
        addSE(SEType::EMEMY_SHOT_3);
    }
};

} // namespace

std::unique_ptr<GameObject> createBullet2(World& world, Point at, Param& param) {
    return std::make_unique<Bullet2>(world, at, param);
}

} // namespace ombrax
