// The probe: an unseen hit box that runs out along one arm of a rolling bar.
#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {
namespace {

class Bullet7 final : public Bullet {
public:
    Bullet7(World& world, Point at, Param& param) : Bullet(world, at, 6), lostframe_(orDefault(param.lostframe, 30)) {
        rotation = orDefault(param.angle, 180);
        velocity = calcMovement(rotation, orDefault(param.speed, 20));
    }

    void hittedWall(const WallContact& /*contact*/) override {}

private:
    void step(Scroll /*scroll*/) override {
        if (frames == lostframe_) cull();
        moveBy(velocity);
    }

    int lostframe_;
};

} // namespace

std::unique_ptr<GameObject> createBullet7(World& world, Point at, Param& param) {
    return std::make_unique<Bullet7>(world, at, param);
}

} // namespace ombrax
