/*
 * Moves the legs by gaits: from rest, follow starts a roll or a walk, and settle brings them back
 * to rest at its end label. The caller passes in the body's turn and adds the returned step to its
 * x. A gait once begun runs to its end unless halt cuts it off.
 */
#include "lib/tarvel/bigenemy/spider_legs.hpp"

#include "lib/tarvel/bigenemy/spider_tl.hpp"

namespace ombrax {
namespace {

constexpr double FURTHEST_STEP = -30;
constexpr double ROLL_THRESHOLD = 15;

} // namespace

SpiderLegs::SpiderLegs(TimelineClip& legsClip) : clip(legsClip) {
    clip.roopSetup("walk_front", "walk_front_end");
}

void SpiderLegs::halt() {
    // Legs already at rest keep their loop instead of starting it again.
    if (std::exchange(gait_, Gait::wait) != Gait::wait) clip.roopSetup("normal", "normal_end");
}

double SpiderLegs::follow(double bodyTurn, MathUtil& math) {
    if (gait_ == Gait::wait) chooseGait(bodyTurn, math);
    const double step = walk();
    basex_ += step;
    if (const bool isLeft = clip.isFrame("roll_left_end"); isLeft || clip.isFrame("roll_right_end")) {
        clip.rotation += isLeft ? -SPIDER_ROLL : SPIDER_ROLL;
        settle();
    }
    return step;
}

void SpiderLegs::chooseGait(double bodyTurn, MathUtil& math) {
    // A lag of 20 starts a roll of 30 and leaves -10, within the threshold, so the legs don't roll
    // straight back.
    const double lag = bodyTurn - clip.rotation;
    if (lag < -ROLL_THRESHOLD) {
        gait_ = Gait::roll;
        clip.move("roll_left_end", "roll_left");
    } else if (lag > ROLL_THRESHOLD) {
        gait_ = Gait::roll;
        clip.move("roll_right_end", "roll_right");
    } else if (mod(clip.rotation, 360.0) != 0 || math.random(0, 120) != 1) {
        return;
    } else if (basex_ >= 0) {
        gait_ = Gait::walk_front;
        clip.roopSetup("walk_front", "walk_front_end");
    } else {
        gait_ = Gait::walk_back;
        clip.roopSetup("walk_back", "walk_back_end");
    }
}

double SpiderLegs::walk() {
    if (gait_ == Gait::walk_front) {
        // Stops after 43 steps, at -30.1, then stands until the loop ends.
        if (basex_ > FURTHEST_STEP) return -SPEED;
        if (clip.isFrame("walk_front_end")) settle();
    } else if (gait_ == Gait::walk_back) {
        if (basex_ < 0) return SPEED;
        if (clip.isFrame("walk_back_end")) settle();
    }
    return 0;
}

// Shows the resting pose at once, or a roll's last frame would be seen turned twice.
void SpiderLegs::settle() {
    gait_ = Gait::wait;
    clip.roopSetup("normal", "normal_end");
    clip.render();
}

} // namespace ombrax
