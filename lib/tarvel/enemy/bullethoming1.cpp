// Brakes along its launch line for half a second, then homes gently, ever faster.
#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {
namespace {

class BulletHoming1 final : public SteeredBullet {
public:
    BulletHoming1(World& world, Point at, Param& param) : SteeredBullet(world, at, param, 3, bullet2w_ss) {}

private:
    void steer() override {
        if (frames <= 30) return course.brake();
        course.angle = turnToward(course.angle, angleToMyship(), 0.8);
        course.accelerate();
        narrow();
    }
};

} // namespace

std::unique_ptr<GameObject> createBulletHoming1(World& world, Point at, Param& param) {
    return std::make_unique<BulletHoming1>(world, at, param);
}

} // namespace ombrax
