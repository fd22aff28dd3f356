// The dragonfly's bar of light: drifts and spins, and hurts along its arms through the probes that it sends out.
#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {
namespace {

constexpr std::string_view IMAGE = "asset/cmenemy/BULLET_7.png";
// Wide enough for the arms to sweep the field while the centre is off it.
constexpr Box RANGE{-100, -100, 500, 340};

class BulletRolling1 final : public Bullet {
public:
    BulletRolling1(World& world, Point at, Param& param)
        : Bullet(world, at, 10), img_(addImage(IMAGE)), ghost_(addImage(IMAGE)),
          distance_(orDefault(param.distance, 160)) {
        orDefault(param.angle, [this] { return random(0, 360); });
        const int vector = orDefault(param.vector, [this] { return random(1, 10) <= 5 ? 1 : -1; });
        fire(param, 0.5);
        spin_ = orDefault(param.rotatespeed, 0.8) * vector;
        rotation = orDefault(param.rotate, 90);
        img_.blendMode = ghost_.blendMode = BlendMode::Add;
        ghost_.rotation = -3 * spin_;
        ghost_.alpha = 0.5;
        img_.setSize(0, 16);
        ghost_.setSize(0, 16);
    }

    void hittedWall(const WallContact& /*contact*/) override {}
    void screenouted() override {
        if (!RANGE.contains(position())) set.removed = true;
    }

private:
    void step(Scroll /*scroll*/) override {
        easeToward(length_, distance_, 20);
        img_.setSize(length_, world.visual.between(10, 16));
        ghost_.setSize(length_, world.visual.between(12, 20));
        rotation += spin_;
        if (frames % 2 == 0) {
            sendProbe(rotation);
            sendProbe(rotation + 180);
        }
        moveBy(velocity);
    }

    void sendProbe(double angle) const {
        const auto lostframe = static_cast<int>(std::ceil(distance_ / 40));
        world.post(ObjectAddEvent::ADD_TO_BULLETH, EnemyType::BULLET_7, position(),
                   {.angle = angle, .lostframe = lostframe});
    }

    Image& img_;
    Image& ghost_;
    double distance_; // the full length
    double length_ = 0;
    double spin_ = 0;
};

} // namespace

std::unique_ptr<GameObject> createBulletRolling1(World& world, Point at, Param& param) {
    return std::make_unique<BulletRolling1>(world, at, param);
}

} // namespace ombrax
