// What the fortress and the laser ship share: they cross the screen at their own pace and open fire after a second.
#pragma once

#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {

class Cruiser : public Enemy {
protected:
    Cruiser(World& world, Point at, Param& param, const KindCard& card, const MotionTable& table, double speed)
        : Enemy(world, at, param, card), clip_(show(addClip(table, 0.7))), speed_(speed) {
        orDefault(param.type, 1);
        destination(param); // never steered for, but replays count its draws
        clip_.roopSetup("normal", "normal_end");
    }

    virtual void shootBullet() = 0;

private:
    void step(Scroll /*scroll*/) final {
        fadeIn();
        clip_.render();
        if (frames > 60) shootBullet();
        x -= speed_;
    }

    TimelineClip& clip_;
    double speed_;
};

} // namespace ombrax
