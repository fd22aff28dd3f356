// A ring of large shots, which traces itself on the console.
#include "lib/tarvel/duplicater/bulletburst.hpp"
#include "lib/util/log.hpp"

namespace ombrax {
namespace {

// Prints its name and shot count when made, then each angle as BulletBurst::render asks for it.
// The angles are those of the plain ring: with the default 32 shots, 11.25, 22.5 and so on up to
// 360.
class Bullet2CircleDuplicater final : public BulletRing {
public:
    Bullet2CircleDuplicater(World& world, Point at, Param& param) : BulletRing(world, at, param, EnemyType::BULLET_2) {
        world.log.print("bullet2circleduplicater");
        world.log.print(numberText(num));
    }

private:
    double nextAngle(int number) override {
        const double angle = BulletRing::nextAngle(number);
        world.log.print(numberText(angle));
        return angle;
    }
};

} // namespace

std::unique_ptr<GameObject> createBullet2CircleDuplicater(World& world, Point at, Param& param) {
    return std::make_unique<Bullet2CircleDuplicater>(world, at, param);
}

} // namespace ombrax
