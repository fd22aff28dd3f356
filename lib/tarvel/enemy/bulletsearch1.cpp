// Flies left until it nears the ship's column, brakes, and turns up or down at the ship. Walls do not stop it.
#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {
namespace {

class BulletSearch1 final : public SteeredBullet {
public:
    BulletSearch1(World& world, Point at, Param& param) : SteeredBullet(world, at, param, 3, bullet5w_ss) {}

    void hittedWall(const WallContact& /*contact*/) override {}

private:
    enum class Phase { Search, Brake, Strike };

    void steer() override {
        switch (phase_) {
        case Phase::Search:
            course.angle = 180;
            if (x < myship().x + course.speed * 10) phase_ = Phase::Brake;
            break;
        case Phase::Brake:
            course.speed -= 0.2;
            if (course.speed > 0.2) break;
            targetangle_ = y < myship().y ? 90 : 270;
            phase_ = Phase::Strike;
            break;
        case Phase::Strike:
            easeToward(course.angle, targetangle_, 6);
            course.accelerate();
            break;
        }
    }

    Phase phase_ = Phase::Search;
    double targetangle_ = 0;
};

} // namespace

std::unique_ptr<GameObject> createBulletSearch1(World& world, Point at, Param& param) {
    return std::make_unique<BulletSearch1>(world, at, param);
}

} // namespace ombrax
