// The four blocks on the arena's rail, each under a turning beacon.
#include "lib/flash/rig.hpp"
#include "lib/tarvel/bigenemy/spider_tl.hpp"

namespace ombrax {
namespace {

// The key puts every block at the same distance along x, and the mount then carries it round by
// `angle`. The angles 0, 90, 180 and 270 thus share one rail radius.
MotionPart block(std::string_view mc, double angle) {
    return {.mc = mc,
            .asset = "asset/st2boss/arena_wall.png",
            .keys = {{.x = SPIDER_RAIL}},
            .derive = [angle](int, Pose& pose) { rig::mount(pose, {.rotation = angle}); }};
}

MotionPart beacon(std::string_view mc, double angle) {
    MotionPart part = block(mc, angle);
    part.asset = "asset/st2boss/arena_light.png";
    part.blendmode = BlendMode::Add;
    // These keys replace the block's own, so the rail distance has to be given again; the mount at
    // `angle` is kept from the block. The half turn runs from label `normal` to `normal_finish` at
    // an even speed.
    part.keys = {{.frame = 2, .x = SPIDER_RAIL, .scale = 0.75, .alpha = 0.7},
                 {.frame = 39, .easing = Easing::Linear, .rotation = 180}};
    return part;
}

} // namespace

const MotionTable& spiderwall_tl() {
    static const MotionTable table({
        .filename = "spiderwall_tl",
        .frameRate = 30,
        .totalFrames = 40,
        .labels = {{"normal", 2}, {"normal_finish", 39}},
        .parts = {block("wall1", 0), block("wall2", 90), block("wall3", 180), block("wall4", 270), beacon("light1", 0),
                  beacon("light2", 90), beacon("light3", 180), beacon("light4", 270)},
    });
    return table;
}

} // namespace ombrax
