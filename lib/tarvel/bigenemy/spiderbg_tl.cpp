// The turbine under the spider: four quarters about a pulsing hub.
#include "lib/flash/rig.hpp"
#include "lib/tarvel/bigenemy/spider_tl.hpp"

namespace ombrax {
namespace {

// The key sets the picture's centre beside the hub, and mount then swings it round: at 90 degrees
// (109, 109) becomes (-109, 109). The angle is captured by value because the closure lives on in
// the table.
MotionPart quarter(std::string_view mc, double angle) {
    return {.mc = mc,
            .asset = "asset/st2boss/arena_frame.png",
            .keys = {{.x = 109, .y = 109}},
            .derive = [angle](int, Pose& pose) { rig::mount(pose, {.rotation = angle}); }};
}

} // namespace

// Built once, on the first call. The flare has the same scale and alpha at frames 2 and 39, so the
// loop closes without a jump.
const MotionTable& spiderbg_tl() {
    static const MotionTable table({
        .filename = "spiderbg_tl",
        .frameRate = 20,
        .totalFrames = 40,
        .labels = {{"normal", 2}, {"normal_finish", 39}},
        .parts = {quarter("frame1", 0),
                  quarter("frame2", 90),
                  quarter("frame3", 180),
                  quarter("frame4", 270),
                  {.mc = "flare",
                   .asset = "asset/st2boss/arena_glow.png",
                   .blendmode = BlendMode::Add,
                   .keys = {{.frame = 2, .scale = 1.6, .alpha = 0.15},
                            {.frame = 20, .scale = 2.2, .alpha = 0.35},
                            {.frame = 39, .scale = 1.6, .alpha = 0.15}}}},
    });
    return table;
}

} // namespace ombrax
