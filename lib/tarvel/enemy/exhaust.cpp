/*
 * Builds the table of a ship whose two flames shrink and grow behind a still hull. One pass over
 * the pulses writes a key for each flame on every frame, and the layout only shifts where they
 * sit.
 */
#include "lib/tarvel/enemy/exhaust.hpp"

#include <array>

namespace ombrax {
namespace {

struct Pulse {
    double dx;
    double xScale;
    double upperDy;
    double upperYScale;
    double lowerYScale;
};

// Offsets from the longest flame, one row a frame. The third row is the shortest, and the fifth
// equals the first, so a loop from frame 1 to 5 closes without a jump.
constexpr std::array<Pulse, 6> PULSES{{{0, 1, 0, 1, 1},
                                       {-1, 0.93, -1, 0.89, 0.9},
                                       {-5, 0.74, -2, 0.58, 0.63},
                                       {-4, 0.81, -1, 0.69, 0.72},
                                       {0, 1, 0, 1, 1},
                                       {0, 1, 0, 1, 1}}};

} // namespace

MotionSource hullWithExhaust(const ExhaustLayout& layout) {
    constexpr std::string_view flame = "asset/cmenemy/COMMON_FIRE.png";
    MotionPart upper{.mc = "upper_flame", .asset = flame};
    MotionPart lower{.mc = "lower_flame", .asset = flame};
    int frame = 0;
    for (const Pulse& pulse : PULSES) {
        KeyPose key{.frame = ++frame, .x = layout.flameX + pulse.dx, .xScale = pulse.xScale};
        key.y = layout.upperY + pulse.upperDy;
        key.yScale = pulse.upperYScale;
        upper.keys.push_back(key);
        // The same key serves both flames, but the lower one keeps its height while the upper one
        // shifts.
        key.y = layout.lowerY;
        key.yScale = pulse.lowerYScale;
        lower.keys.push_back(key);
    }
    // `frame` has counted the rows by now, so a new row lengthens the table, but the labels stay
    // at 1 and 5.
    return {.filename = layout.filename,
            .frameRate = 30,
            .totalFrames = frame,
            .labels = {{"normal", 1}, {"normal_end", 5}},
            .parts = {upper, lower, {.mc = "hull", .asset = layout.hull, .keys = {{.x = layout.hullX}}}}};
}

} // namespace ombrax
