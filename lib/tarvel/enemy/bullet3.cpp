// The needle, which the ground may carry along.
#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {
namespace {

class Bullet3 final : public PlainShot {
public:
    Bullet3(World& world, Point at, Param& param) : PlainShot(world, at, param, 4), isScrolled_(param.isScrolled) {
        img.setScale(3.4, 0.4);
        addSE(SEType::EMEMY_SHOT_2);
    }

private:
    void step(Scroll scroll) override {
        PlainShot::step(scroll);
        // The scroll is added after the base step, so a flagged needle shares the ground's
        // movement on top of its own flight. The flag is copied from param at creation and does
        // not change afterwards.
        if (isScrolled_) moveBy(scroll);
    }

    bool isScrolled_;
};

} // namespace

std::unique_ptr<GameObject> createBullet3(World& world, Point at, Param& param) {
    return std::make_unique<Bullet3>(world, at, param);
}

} // namespace ombrax
