// The trunk is posed by hand; the core, the tail's root and the claws ride on it, and the legs reach from it to the
// ground at y 0. However the trunk crouches, the core stays above the lower walls and well ahead of the upper one.
#include "lib/tarvel/bigenemy/scorpion_tl.hpp"

#include "lib/flash/rig.hpp"

namespace ombrax {
namespace {

using rig::Keys;
using rig::Point;

// The trunk's place at rest, in the clip's own units with y growing downward. The trunk's keys are
// offsets from it, and the places of riders and hips are given for a trunk that lies here.
constexpr Point TRUNK{10, -122};
// The labels in the table are taken from these sections, so the walk, stamp and death formulas and
// the labels keep to the same frames.
constexpr rig::Section WALK_FRONT{97, 112};
constexpr rig::Section WALK_BACK{113, 128};
constexpr rig::Section ANGLY{171, 178};
constexpr rig::Section DEATH{236, 243};
constexpr double LEG_LENGTH = 88;
// In the clip's units, to either side of the foot's resting place. The scorpion shows the clip at
// half scale, so 15 here is 7.5 on the screen.
constexpr double HALF_STRIDE = 15; // planted feet stand still under a body that walks 1 unit a frame

// Offsets from TRUNK, in one block for each section. A looped section ends on the values it starts
// with, such as y 14 and rotation -2 at 236 and 243, or the loop would jump. The walks from 97 to
// 128 have no keys, as `trunkAt` moves the trunk there by formula.
const Keys& trunkKeys() {
    static const Keys keys{
        {.frame = 1},
        {.frame = 7, .easing = Easing::OutQuad, .y = 12},
        {.frame = 12, .easing = Easing::OutQuad, .y = -12, .rotation = 6},
        {.frame = 38, .y = -2, .rotation = 1},
        {.frame = 62, .y = -8, .rotation = -3},
        {.frame = 69, .easing = Easing::OutQuad, .y = 12, .rotation = 0},
        {.frame = 80, .y = -3, .rotation = 1},
        {.frame = 96, .y = 0, .rotation = 0},

        {.frame = 129},
        {.frame = 150, .y = 5, .rotation = -0.8},
        {.frame = 170, .y = 0, .rotation = 0},

        {.frame = 171},
        {.frame = 175, .easing = Easing::OutQuad, .x = 2, .y = -7, .rotation = 3.5},
        {.frame = 178, .easing = Easing::InQuad, .x = 0, .y = 0, .rotation = 0},

        {.frame = 179},
        {.frame = 200, .y = -10, .rotation = 6},
        {.frame = 218, .y = -14, .rotation = 7.5},
        {.frame = 224, .easing = Easing::InQuad, .x = -16, .y = 6, .rotation = -3},
        {.frame = 235, .x = 0, .y = 0, .rotation = 0},

        {.frame = 236, .y = 14, .rotation = -2},
        {.frame = 239, .y = 17, .rotation = -3},
        {.frame = 243, .y = 14, .rotation = -2},
    };
    return keys;
}

// xScale spreads the feet and y lifts them.
const Keys& feetKeys() {
    // The feet gather to 0.6 of their spread for the leap, hang 22 units up at 38, and land wide
    // at 1.25. From 236 on they lie at 1.3, for the collapse.
    static const Keys keys{
        {.frame = 8},
        {.frame = 13, .easing = Easing::OutQuad, .y = 6, .xScale = 0.6},
        {.frame = 38, .y = -22, .xScale = 0.8},
        {.frame = 58, .y = -2, .xScale = 1.25},
        {.frame = 64, .y = 0, .xScale = 1},
        {.frame = 235},
        {.frame = 236, .xScale = 1.3},
    };
    return keys;
}

const Keys& clawKeys() {
    // Both claws use these keys; `claw` adds what sets them apart. The turn of 38 at 218 drops to
    // 2 within six frames, and the trunk lunges forward in the same six, so the two have to be
    // retimed together.
    static const Keys keys{
        {.frame = 1},
        {.frame = 7, .rotation = 8},
        {.frame = 15, .rotation = -26},
        {.frame = 44, .rotation = 6},
        {.frame = 62, .rotation = 24},
        {.frame = 70, .easing = Easing::OutQuad, .rotation = 2},
        {.frame = 82, .rotation = 7},
        {.frame = 96, .rotation = 0},
        {.frame = 129},
        {.frame = 141, .x = -3, .rotation = -4},
        {.frame = 158, .x = 2, .rotation = 8},
        {.frame = 170, .x = 0, .rotation = 0},
        {.frame = 171, .rotation = 8},
        {.frame = 175, .easing = Easing::OutQuad, .rotation = 34},
        {.frame = 178, .easing = Easing::InQuad, .rotation = 8},
        {.frame = 179, .rotation = 0},
        {.frame = 218, .x = 6, .rotation = 38},
        {.frame = 224, .easing = Easing::InQuad, .x = -4, .rotation = 2},
        {.frame = 235, .x = 0, .rotation = 0},
        {.frame = 239, .rotation = 9},
        {.frame = 243, .rotation = 0},
    };
    return keys;
}

// The eye flares ahead of every attack.
Keys eyeKeys() {
    // The scale of 2 at 218 is the largest in the list and falls just before the lunge at 224.
    // Within the loops the last key repeats the first, as in the trunk's list.
    return {{.frame = 1, .scale = 0.6, .alpha = 0.6},
            {.frame = 7, .scale = 1.3, .alpha = 1},
            {.frame = 60, .scale = 0.9},
            {.frame = 96, .scale = 0.6, .alpha = 0.6},
            {.frame = 129},
            {.frame = 150, .scale = 0.8, .alpha = 0.9},
            {.frame = 170, .scale = 0.6, .alpha = 0.6},
            {.frame = 171, .scale = 1, .alpha = 1},
            {.frame = 175, .scale = 1.5},
            {.frame = 178, .scale = 1},
            {.frame = 179, .scale = 0.6},
            {.frame = 218, .scale = 2},
            {.frame = 224, .scale = 1.2},
            {.frame = 235, .scale = 0.6, .alpha = 0.6},
            {.frame = 239, .scale = 1, .alpha = 0},
            {.frame = 243, .scale = 0.6, .alpha = 0.6}};
}

// How far through its step cycle the walk is; walking back runs it in reverse.
std::optional<double> walkPhase(int frame) {
    if (WALK_FRONT.contains(frame)) return WALK_FRONT.progress(frame);
    if (WALK_BACK.contains(frame)) return -WALK_BACK.progress(frame);
    // No value is not the same as phase 0: it keeps the callers from adding a bob, a swing or a
    // step to the other sections.
    return std::nullopt;
}

Pose trunkAt(int frame) {
    Pose trunk = poseAt(trunkKeys(), frame);
    trunk.x += TRUNK.x;
    trunk.y += TRUNK.y;
    if (const auto phase = walkPhase(frame)) {
        // Twice the phase gives two bobs in a step cycle, one for each set of legs. The sum lies
        // between 0 and 4, so the walk lowers the trunk from its rest and never lifts it above.
        trunk.y += 2 - 2 * rig::wave(2 * *phase + 0.25);
        trunk.rotation += rig::wave(*phase);
    }
    return trunk;
}

// A part that lies at `place` while the trunk is at rest.
MotionPart rider(std::string_view mc, std::string_view asset, Point place, Keys keys = {}) {
    return {.mc = mc, .asset = asset, .keys = std::move(keys), .derive = [place](int frame, Pose& pose) {
                // Turns a place in the clip into one on the trunk, which the mount then carries
                // along. `core_mc` at (-92, -166) becomes (-102, -44), and a trunk at rest at (10,
                // -122) brings it back to (-92, -166).
                pose.x += place.x - TRUNK.x;
                pose.y += place.y - TRUNK.y;
                rig::mount(pose, trunkAt(frame));
            }};
}

// `beat` is 0 or 0.5: the two sets of limbs move against each other.
MotionPart claw(std::string_view mc, std::string_view asset, Point shoulder, double tilt, double beat) {
    MotionPart part = rider(mc, asset, shoulder, clawKeys());
    // The rider's own step is copied into the new one before it is replaced. Tilt and swing are
    // added ahead of it, so that they turn the claw on its shoulder and the trunk's lean comes on
    // top.
    part.derive = [ride = part.derive, tilt, beat](int frame, Pose& pose) {
        pose.rotation += tilt;
        if (const auto phase = walkPhase(frame)) pose.rotation += 6 * rig::wave(*phase + beat);
        ride(frame, pose);
    };
    return part;
}

// Works in the clip's space and not on the trunk, so the feet keep to the ground while the trunk
// bobs and leans. `hip` is the place at rest and serves as the centre from which the feet spread.
Point footAt(int frame, Point hip, Point rest, double beat) {
    const Pose feet = poseAt(feetKeys(), frame);
    // For leg4, with its hip at 98 and its foot at 156, a spread of 0.6 gives 98 + 58 * 0.6 =
    // 132.8.
    Point foot{hip.x + (rest.x - hip.x) * feet.xScale, rest.y + feet.y};
    if (const auto phase = walkPhase(frame)) {
        const rig::Footfall step = rig::footfall(*phase + beat);
        // Both parts are subtracted: ahead is to the left and up is toward smaller y.
        foot = foot - Point{HALF_STRIDE * step.ahead, 15 * step.lift};
    }
    // Takes the lift of a step without its stride, so the two sets of legs stamp in turn on the
    // spot.
    if (ANGLY.contains(frame)) foot.y -= 12 * rig::footfall(ANGLY.progress(frame) + beat).lift;
    // The lift runs from 0 to 14, so the twitching feet never sink below their place. The hip's x
    // shifts the phase, which keeps the legs out of time with each other.
    if (DEATH.contains(frame)) foot.y -= 7 + 7 * rig::wave(DEATH.progress(frame) + hip.x / 100);
    return foot;
}

MotionPart leg(std::string_view mc, Point hip, Point foot, double beat) {
    return {.mc = mc, .asset = "asset/st1boss/boss1_leg.png", .derive = [=](int frame, Pose& pose) {
                // Judged by the resting places, which holds in every frame of the spread, as a
                // positive xScale can't move a foot past its hip. It is set before `span` lays the
                // leg from the moving hip to the foot.
                pose.yScale = foot.x < hip.x ? -1 : 1; // knees up, whichever way the leg reaches
                rig::span(pose, rig::pointOn(trunkAt(frame), hip - TRUNK), footAt(frame, hip, foot, beat), LEG_LENGTH);
            }};
}

} // namespace

const MotionTable& scorpion_tl() {
    // An empty picture for the two parts that mark a place and show nothing. The scorpion looks
    // them up as `tail_mc` and `core_mc` to hang the real tail and core there, so the names must
    // match.
    constexpr std::string_view anchor = "asset/cmeffect/empty.png";
    static const MotionTable table({
        .filename = "scorpion_tl",
        .frameRate = 30,
        .totalFrames = 243,
        .labels = {{"jumpup", 1},
                   {"jumpup_end", 37},
                   {"falldown", 38},
                   {"falldown_end", 96},
                   {"walk_front", WALK_FRONT.first},
                   {"walk_front_end", WALK_FRONT.last},
                   {"walk_back", WALK_BACK.first},
                   {"walk_back_end", WALK_BACK.last},
                   {"normal", 129},
                   {"normal_end", 170},
                   {"angly", ANGLY.first},
                   {"angly_end", ANGLY.last},
                   {"charge", 179},
                   {"charged", 224},
                   {"charge_end", 235},
                   {"death", DEATH.first},
                   {"death_end", DEATH.last}},
        .parts = {rider("tail_mc", anchor, {40, -184}), rider("core_mc", anchor, {-92, -166}),
                  rider("body", "asset/st1boss/boss1_body.png", TRUNK),
                  rider("eye", "asset/st1boss/boss1_eye.png", {-116, -88}, eyeKeys()),
                  claw("far_claw", "asset/st1boss/boss1_claw_far.png", {-84, -50}, 9, 0.5),
                  claw("near_claw", "asset/st1boss/boss1_claw.png", {-68, -50}, -6, 0),
                  leg("leg4", {98, -66}, {156, 4}, 0.5), leg("leg1", {-26, -52}, {-84, 8}, 0),
                  leg("leg3", {54, -54}, {108, 10}, 0), leg("leg2", {18, -52}, {-26, 12}, 0.5)},
    });
    return table;
}

} // namespace ombrax
