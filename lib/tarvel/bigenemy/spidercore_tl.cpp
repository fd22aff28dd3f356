// The spider's core: two lids that unlock with a quarter turn and fold back from the heart.
#include "lib/tarvel/bigenemy/spider_tl.hpp"

namespace ombrax {
namespace {

// `side` is 1 for the upper lid and -1 for the lower.
MotionPart lid(std::string_view mc, double side) {
    // One picture serves both lids: the lower lid is the upper turned by 180 degrees and moved the
    // other way. Locked, the upper lid stands at -90 and the lower at 90; unlocked, they stand at
    // 0 and 180. With `side` -1 the y of frame 19 is 36 instead of -36, so the lids part from the
    // middle.
    const double turned = side > 0 ? 0 : 180;
    // Closing undoes the opening in reverse: the lid is back at y 0 and full scale by frame 24,
    // and only then turns back to its locked angle by 29. That angle is the one of frame 2, so the
    // next opening starts without a jump.
    return {.mc = mc,
            .asset = "asset/st2boss/core_lid.png",
            .keys = {{.frame = 2, .rotation = turned - 90},
                     {.frame = 9, .rotation = turned},
                     {.frame = 11, .y = -3 * side},
                     {.frame = 19, .easing = Easing::OutQuad, .y = -36 * side, .xScale = 0.8, .yScale = 0.3},
                     {.frame = 20},
                     {.frame = 24, .easing = Easing::InQuad, .y = 0, .scale = 1},
                     {.frame = 29, .rotation = turned - 90}}};
}

} // namespace

// Keys and labels share their frames, so a label that moves needs its keys moved too. The heart
// starts to grow on frame 9, when the lids have finished their turn, and is small again on 24,
// when they meet.
const MotionTable& spidercore_tl() {
    static const MotionTable table({
        .filename = "spidercore_tl",
        .frameRate = 30,
        .totalFrames = 30,
        .labels = {{"stay", 1}, {"open", 2}, {"open_end", 19}, {"close", 20}, {"close_end", 29}},
        .parts = {{.mc = "well", .asset = "asset/st2boss/core_well.png"},
                  {.mc = "heart",
                   .asset = "asset/st2boss/core_heart.png",
                   .keys = {{.frame = 9, .rotation = -120, .scale = 0.6},
                            {.frame = 19, .easing = Easing::OutQuad, .rotation = 0, .scale = 1},
                            {.frame = 20},
                            {.frame = 24, .scale = 0.6}}},
                  lid("upper_lid", 1),
                  lid("lower_lid", -1),
                  {.mc = "flare",
                   .asset = "asset/st2boss/flare.png",
                   .blendmode = BlendMode::Add,
                   .keys = {{.frame = 8, .alpha = 0},
                            {.frame = 13, .xScale = 4.5, .yScale = 2.5, .alpha = 1},
                            {.frame = 19, .scale = 2.4, .alpha = 0.5},
                            {.frame = 20},
                            {.frame = 24, .scale = 1, .alpha = 0}}}},
    });
    return table;
}

} // namespace ombrax
