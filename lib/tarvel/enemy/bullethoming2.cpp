// The Ombrax's homing bullet: swings round toward the ship as it brakes, then darts.
#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {
namespace {

class BulletHoming2 final : public SteeredBullet {
public:
    BulletHoming2(World& world, Point at, Param& param) : SteeredBullet(world, at, param, 6, bullet2w_ss) {}

private:
    void steer() override {
        course.swerve(frames, angleToMyship());
        narrow();
    }
};

} // namespace

std::unique_ptr<GameObject> createBulletHoming2(World& world, Point at, Param& param) {
    return std::make_unique<BulletHoming2>(world, at, param);
}

} // namespace ombrax
