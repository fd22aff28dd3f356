// The spider's six walking legs, which step as two tripods. A roll ends in the resting pose turned by 30 degrees,
// where the spider turns the whole clip instead.
#include "lib/flash/rig.hpp"
#include "lib/tarvel/bigenemy/spider_tl.hpp"

#include <algorithm>

namespace ombrax {
namespace {

using rig::Point;

constexpr rig::Section NORMAL{2, 24};
constexpr rig::Section WALK_FRONT{25, 51};
constexpr rig::Section WALK_BACK{52, 78};
constexpr rig::Section ROLL_LEFT{79, 99};
constexpr rig::Section ROLL_RIGHT{100, 120};
constexpr rig::Section DESTROY{121, 131};
constexpr double HIP_RADIUS = 46;
constexpr double FOOT_RADIUS = 202;
constexpr double LEG_LENGTH = 160;
constexpr double HALF_STRIDE = 18; // planted feet stand still under a body that walks 0.7 units a frame

// The turn reached by something that moves during the share `from` to `to` of a roll, and how high it is lifted.
struct Swing {
    double turn = 0;
    double lift = 0;
};

Swing rollAt(int frame, double from, double to) {
    const bool isLeft = ROLL_LEFT.contains(frame);
    if (!isLeft && !ROLL_RIGHT.contains(frame)) return {};
    const double share = std::clamp(((isLeft ? ROLL_LEFT : ROLL_RIGHT).progress(frame) - from) / (to - from), 0.0, 1.0);
    return {.turn = (isLeft ? -SPIDER_ROLL : SPIDER_ROLL) * platform::ease(Easing::InOutQuad, share),
            .lift = rig::wave(share / 2)};
}

Pose hipsAt(int frame) {
    return {.rotation = rollAt(frame, 0, 1).turn};
}

rig::Footfall stepAt(int frame, double beat) {
    if (WALK_FRONT.contains(frame)) return rig::footfall(WALK_FRONT.progress(frame) + beat);
    if (WALK_BACK.contains(frame)) return rig::footfall(beat - WALK_BACK.progress(frame));
    return {};
}

// The angles are those of hip and foot about the core; `beat` is 0 or 0.5, by tripod.
MotionPart leg(std::string_view mc, double hipAngle, double footAngle, double bend, double beat) {
    return {.mc = mc, .asset = "asset/st2boss/leg.png", .derive = [=](int frame, Pose& pose) {
                const Swing roll = rollAt(frame, beat * 0.9, beat * 0.9 + 0.55);
                const rig::Footfall step = stepAt(frame, beat);
                const double lift = roll.lift + step.lift;
                double reach = FOOT_RADIUS - 14 * lift;
                if (NORMAL.contains(frame)) pose.yScale += 0.04 * rig::wave(NORMAL.progress(frame) + beat);
                if (DESTROY.contains(frame)) reach -= 26 + 16 * rig::wave(DESTROY.progress(frame) + footAngle / 130);
                pose.yScale = bend * (pose.yScale + 0.15 * lift);
                const Point foot = rig::pointOn({.rotation = footAngle + roll.turn}, {reach, 0});
                const Point hip = rig::pointOn({.rotation = hipAngle + hipsAt(frame).rotation}, {HIP_RADIUS, 0});
                rig::span(pose, hip, foot - Point{HALF_STRIDE * step.ahead, 0}, LEG_LENGTH);
            }};
}

} // namespace

const MotionTable& spiderlegs_tl() {
    static const MotionTable table({
        .filename = "spiderlegs_tl",
        .frameRate = 30,
        .totalFrames = 132,
        .labels = {{"normal", NORMAL.first},
                   {"normal_end", NORMAL.last},
                   {"walk_front", WALK_FRONT.first},
                   {"walk_front_end", WALK_FRONT.last},
                   {"walk_back", WALK_BACK.first},
                   {"walk_back_end", WALK_BACK.last},
                   {"roll_left", ROLL_LEFT.first},
                   {"roll_left_end", ROLL_LEFT.last},
                   {"roll_right", ROLL_RIGHT.first},
                   {"roll_right_end", ROLL_RIGHT.last},
                   {"destroy", DESTROY.first},
                   {"destroy_end", DESTROY.last}},
        .parts = {leg("leg1", -118, -128, -1, 0),
                  leg("leg2", 118, 128, 1, 0.5),
                  leg("leg3", -80, -76, 1, 0.5),
                  leg("leg4", 80, 76, -1, 0),
                  leg("leg5", -56, -40, 1, 0),
                  leg("leg6", 56, 40, -1, 0.5),
                  {.mc = "hips",
                   .asset = "asset/st2boss/hips.png",
                   .derive = [](int frame, Pose& pose) { pose = hipsAt(frame); }}},
    });
    return table;
}

} // namespace ombrax
