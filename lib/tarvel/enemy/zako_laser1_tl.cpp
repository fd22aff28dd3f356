// The gunner opening from a sleek pod: the wing case lifts, the gun drops into line, and the wings begin to beat.
#include "lib/tarvel/enemy/motiontables.hpp"

#include <algorithm>
#include <array>

namespace ombrax {
namespace {

// Adds a wing beat on top of the keyed rotation and supplies the table that opens the pod and then
// hovers. The beat fades in from frame 12 to frame 20, so the folded wings stay still at first.
// Stroke angles are added to the pose, not put in its place, so the keys still set the angle
// around which the wings swing.
void beatWings(int frame, Pose& wings) {
    constexpr int firstBeat = 12;
    constexpr std::array stroke{-15.0, 2.0, 14.0};
    // Clamping gives 0 before the first beat and 1 from frame 20 on; frame 16 gives 4 / 8 = 0.5.
    const double strength = std::clamp((frame - firstBeat) / 8.0, 0.0, 1.0);
    // The three strokes repeat every three frames. At frame 15 the strength is 0.375 and the
    // stroke -15, which adds -5.625 degrees. At full strength around the keyed -19, the wings
    // stand at -34, -17 and -5.
    wings.rotation += strength * stroke[static_cast<std::size_t>(frame) % stroke.size()];
}

} // namespace

const MotionTable& zako_laser1_tl() {
    // Frames 1 to 30 open the pod and 31 to 50 are the hovering loop. Body, keel and wing case
    // have the same pose at 31 and 50, so the loop closes without a jump in them; change both keys
    // together. The opening is also played backward to close the pod, so its keys have to work in
    // both directions.
    static const MotionTable table({
        .filename = "zako_laser1_tl",
        .frameRate = 30,
        .totalFrames = 51,
        .labels = {{"close", 1}, {"close_end", 30}, {"normal", 31}, {"normal_end", 50}},
        .parts =
            {
                {.mc = "wings",
                 .asset = "asset/cmenemy/ZAKO_LASER_1/parts1.png",
                 .keys = {{.frame = 7, .x = -4, .y = -7, .rotation = 8, .scale = 0.7},
                          {.frame = 17, .y = -9, .rotation = -19, .scale = 1}},
                 .derive = beatWings},
                // Deployed, its muzzle is where the shots appear.
                {.mc = "gun",
                 .asset = "asset/cmenemy/ZAKO_LASER_1/parts2.png",
                 .keys = {{.frame = 10, .x = 4, .y = 5},
                          {.frame = 17, .x = 8, .y = 16, .rotation = -14},
                          {.frame = 23, .easing = Easing::OutExpo, .x = -4, .y = 15, .rotation = 3},
                          {.frame = 29, .x = -1, .rotation = 0}}},
                {.mc = "body",
                 .asset = "asset/cmenemy/ZAKO_LASER_1/parts3.png",
                 .keys = {{.frame = 1},
                          {.frame = 6, .y = 1.5, .rotation = -3},
                          {.frame = 15, .y = -1.5, .rotation = 4},
                          {.frame = 31, .y = 0, .rotation = 0},
                          {.frame = 40, .y = -1, .rotation = 2},
                          {.frame = 50, .y = 0, .rotation = 0}}},
                {.mc = "keel",
                 .asset = "asset/cmenemy/ZAKO_LASER_1/parts4.png",
                 .keys = {{.frame = 8, .x = -2, .y = 6},
                          {.frame = 16, .y = 9, .rotation = 26},
                          {.frame = 24, .rotation = 15},
                          {.frame = 31, .rotation = 18},
                          {.frame = 42, .rotation = 22},
                          {.frame = 50, .rotation = 18}}},
                {.mc = "wing_case",
                 .asset = "asset/cmenemy/ZAKO_LASER_1/parts5.png",
                 .keys = {{.frame = 1, .x = -5, .y = -8},
                          {.frame = 6, .y = -6, .rotation = 4},
                          {.frame = 13, .easing = Easing::OutExpo, .y = -13, .rotation = -72, .scale = 0.8},
                          {.frame = 21, .rotation = -56},
                          {.frame = 31, .y = -12, .rotation = -62},
                          {.frame = 41, .y = -13, .rotation = -57},
                          {.frame = 50, .y = -12, .rotation = -62}}},
            },
    });
    return table;
}

} // namespace ombrax
