/*
 * Builds two motion tables that differ only in the blend mode of the block picture. A second
 * picture, the light, lies over the block and takes its pose for each frame from shine instead of
 * from key poses.
 */
#include "lib/tarvel/wall/stage3movewall_tl.hpp"

#include <array>
#include <cstdlib>

namespace ombrax {

namespace {

constexpr double BLOCK_SCALE = 0.42;

// Brightness depends on the distance from frame 23. Frame 23 gives 1.0, frames 4 and 42 are 19
// away and give 0.05, and the labelled frames 3 and 43 are 20 away, past the array, so the light
// is hidden there.
void shine(int frame, Pose& pose) {
    constexpr int BRIGHTEST = 23;
    constexpr std::array fall{1.0, 0.94, 0.89, 0.85, 0.8, 0.75, 0.69, 0.64, 0.6, 0.55,
                              0.5, 0.44, 0.39, 0.35, 0.3, 0.25, 0.19, 0.14, 0.1, 0.05};
    const auto away = static_cast<std::size_t>(std::abs(frame - BRIGHTEST));
    pose.isVisible = away < fall.size();
    pose.alpha = pose.isVisible ? fall[away] : 0;
    pose.xScale = pose.yScale = pose.isVisible ? BLOCK_SCALE : 0.01;
}

MotionTable blockTable(BlendMode blockBlend) {
    return MotionTable({
        .filename = "stage3movewall_tl",
        .frameRate = 30,
        .totalFrames = 44,
        .labels = {{"normal", 2}, {"light", 3}, {"light_end", 43}},
        .parts = {{.mc = "instance2",
                   .asset = "asset/st3bg/wall4.png",
                   .blendmode = blockBlend,
                   .keys = {{.scale = BLOCK_SCALE}}},
                  {.mc = "instance4",
                   .asset = "asset/st3bg/wall4_light.png",
                   .blendmode = BlendMode::Add,
                   .keys = {KeyPose{}},
                   .derive = shine}},
    });
}

} // namespace

const MotionTable& stage3movewall_tl() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const MotionTable table = blockTable(BlendMode::Normal);
    return table;
}

const MotionTable& stage3movewall2_tl() {
    static const MotionTable table = blockTable(BlendMode::Add);
    return table;
}

} // namespace ombrax
