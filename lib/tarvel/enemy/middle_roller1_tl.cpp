// The roller unrolling: the ball clenches, its shells swing over one after another, and the open parts sway.
#include "lib/tarvel/enemy/motiontables.hpp"

namespace ombrax {
namespace {

// The four poses that a part passes through. A larger `delay` makes it start later: the tail leads
// with 0, then back, hood and body follow by 2 frames each.
struct Unrolling {
    Pose folded;
    Pose wide; // half way, and clear of the body
    Pose open;
    Pose swayed;
    int delay = 0;
};

// Turns the poses into eight keys, with frames 1 to 32 for the unrolling and 33 to 52 for the
// sway. Frames must rise, so `delay` has to stay below 11, or the key at 21 + delay would reach
// the one at 32.
std::vector<KeyPose> keysOf(const Unrolling& part) {
    const auto key = [](int frame, const Pose& pose, double overshoot, Easing easing = Easing::InOutQuad) -> KeyPose {
        return {.frame = frame, .easing = easing, .x = pose.x, .y = pose.y, .rotation = pose.rotation + overshoot};
    };
    return {key(1, part.folded, 0),
            key(4 + part.delay, part.folded, -6),
            key(12 + part.delay, part.wide, 0, Easing::InQuad),
            key(21 + part.delay, part.open, 7, Easing::OutQuad),
            key(32, part.open, 0),
            key(33, part.open, 0),
            key(41 + part.delay / 2, part.swayed, 0),
            key(52, part.open, 0)};
}

} // namespace

// The labels must match the frames that keysOf sets: 32 ends the unrolling, 33 and 52 bound the
// sway.
const MotionTable& middle_roller1_tl() {
    static const MotionTable table({
        .filename = "middle_roller1_tl",
        .frameRate = 30,
        .totalFrames = 53,
        .labels = {{"close", 1}, {"close_end", 32}, {"normal", 33}, {"normal_end", 52}},
        .parts = {{.mc = "body",
                   .asset = "asset/cmenemy/MIDDLE_ROLLER_1/parts1.png",
                   .keys = keysOf({{5, -5, -30}, {3, -3, -15}, {0, 0, 0}, {0, 0, -2}, 6})},
                  {.mc = "hood",
                   .asset = "asset/cmenemy/MIDDLE_ROLLER_1/parts3.png",
                   .keys = keysOf({{4, 28, -132}, {-31, 18, -66}, {-31, -13, 0}, {-30, -12, -3}, 4})},
                  {.mc = "back",
                   .asset = "asset/cmenemy/MIDDLE_ROLLER_1/parts2.png",
                   .keys = keysOf({{-23, -6, -141}, {1, -29, -70}, {21, -3, 0}, {22, -2, 1}, 2})},
                  {.mc = "tail",
                   .asset = "asset/cmenemy/MIDDLE_ROLLER_1/parts4.png",
                   .keys = keysOf({{19, -16, -51}, {28, -12, -25}, {26, -3, 0}, {26, -3, -3}, 0})}},
    });
    return table;
}

} // namespace ombrax
