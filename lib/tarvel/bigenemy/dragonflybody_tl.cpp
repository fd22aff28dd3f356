#include "lib/tarvel/bigenemy/dragonflybody_tl.hpp"

#include "lib/flash/rig.hpp"

namespace ombrax {
namespace {

constexpr std::string_view ANCHOR = "asset/cmeffect/empty.png";
constexpr rig::Section HOVER{2, 62};

// The hover's swing, `lag` of a turn late: it runs down the body as a wave.
double swing(int frame, double lag) {
    return rig::wave(HOVER.progress(frame) - lag);
}

Pose thoraxAt(int frame) {
    return {.y = 3 * swing(frame, 0), .rotation = 3 * swing(frame, 0.15)};
}

// A piece that turns about `joint` of its parent and has its own middle `reach` further on.
Pose hung(const Pose& parent, rig::Point joint, double turn, double reach) {
    Pose pivot{.x = joint.x, .y = joint.y, .rotation = turn};
    rig::mount(pivot, parent);
    Pose piece{.x = reach};
    rig::mount(piece, pivot);
    return piece;
}

Pose abdomenAt(int frame) {
    return hung(thoraxAt(frame), {58, -4}, -6 + 6 * swing(frame, 0.3), 42);
}

Pose tailAt(int frame) {
    return hung(abdomenAt(frame), {44, 0}, -14 + 11 * swing(frame, 0.45), 56);
}

MotionPart piece(std::string_view mc, std::string_view asset, Pose (*at)(int)) {
    return {.mc = mc, .asset = asset, .derive = [at](int frame, Pose& pose) { pose = at(frame); }};
}

// The boss sets a leg's root 10 units left of and above its anchor.
MotionPart leg(std::string_view mc, rig::Point hip, double turn, double lag) {
    return {.mc = mc, .asset = ANCHOR, .derive = [=](int frame, Pose& pose) {
                pose = hung(thoraxAt(frame), hip, turn + 9 * swing(frame, lag), 0);
                pose.x += 10 / 0.6;
                pose.y += 10 / 0.6;
            }};
}

MotionPart wing(std::string_view mc, double turn, double lag) {
    return {.mc = mc, .asset = ANCHOR, .derive = [=](int frame, Pose& pose) {
                pose.rotation = turn + 7 * rig::wave(5 * HOVER.progress(frame) - lag) + 5 * swing(frame, 0.1);
            }};
}

} // namespace

const MotionTable& dragonflybody_tl() {
    static const MotionTable table({
        .filename = "dragonflybody_tl",
        .frameRate = 30,
        .totalFrames = 63,
        .labels = {{"normal", HOVER.first}, {"normal_end", HOVER.last}},
        .parts = {wing("wing2", -22, 0.5), piece("instance3", "asset/st3boss1/parts3.png", tailAt),
                  piece("instance5", "asset/st3boss1/parts4.png", abdomenAt), leg("leg1", {6, 38}, -42, 0.2),
                  leg("leg2", {22, 36}, -64, 0.35), leg("leg3", {38, 30}, -86, 0.5), leg("leg4", {52, 20}, -108, 0.65),
                  piece("instance11", "asset/st3boss1/parts1.png", thoraxAt),
                  piece("instance13", "asset/st3boss1/parts2.png", thoraxAt), wing("wing1", -22, 0)},
    });
    return table;
}

} // namespace ombrax
