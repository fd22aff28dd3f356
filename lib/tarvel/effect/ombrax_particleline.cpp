// A dark streak that leaves the dying Ombrax. It is launched like a bullet, and so is the one effect that draws from
// the random source: it must be posted at either quality.
#include "lib/tarvel/effect/effect.hpp"
#include "lib/tarvel/enemy/bullettail.hpp"
#include "lib/tarvel/enemy/launch.hpp"

namespace ombrax {
namespace {

constexpr Box RANGE{-40, -40, 440, 280};

class OmbraxParticleline final : public Effect {
public:
    OmbraxParticleline(World& world, Point at, Param& param)
        : Effect(world, at, UNTIMED), head_(addStreak(1.5)),
          tail_(at, [this](int place) -> Node& { return addStreak(0.8 - 0.1 * place); }),
          shunned_{world.visual.between(0, 400), world.visual.between(0, 240)} {
        orDefault(param.angle_err, 100);
        course_ = launch(world, at, param, 9);
        head_.rotation = course_.angle;
        alpha = 0;
    }

private:
    void step(Scroll /*scroll*/) override {
        if (!RANGE.contains(position())) {
            set.removed = true;
            return;
        }
        fadeIn(*this, 0.05);
        course_.swerve(frames, calcAngle(shunned_, position()));
        moveBy(course_.step());
        head_.yScale = std::max(0.5, head_.yScale - 0.05);
        head_.rotation = course_.angle;
        tail_.follow(position(), course_.angle);
    }

    Image& addStreak(double thickness) {
        Image& streak = addBlended(SHADOW_IMAGE, BlendMode::Multiply);
        streak.setScale(3, thickness);
        return streak;
    }

    Image& head_;
    BulletTail tail_;
    Point shunned_; // it steers away from here
    Course course_;
};

} // namespace

std::unique_ptr<GameObject> createOmbraxParticleline(World& world, Point at, Param& param) {
    return std::make_unique<OmbraxParticleline>(world, at, param);
}

} // namespace ombrax
