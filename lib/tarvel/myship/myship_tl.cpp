// A quick downstroke, a long press that lifts the body and tips its nose up, and an easy recovery.
#include "lib/tarvel/myship/myship_tl.hpp"

#include <initializer_list>

namespace ombrax {
namespace {

// The frames, from `first` on, in which a wing pose shows. Squashing the pose carries the stroke on to the next one.
struct Stroke {
    // Frames count from 1. The lists y and yScale run in parallel and must be equally long, since
    // wingKeys() uses one index for both.
    int first = 1;
    std::vector<double> y;
    std::vector<double> yScale;
};

KeyPose hiddenFrom(int frame) {
    return {.frame = frame, .x = 0, .y = 0, .scale = 0.01, .alpha = 0, .isVisible = false};
}

// Builds one key per frame up to the end of the last stroke, with hidden keys filling the gaps.
// For parts2.png, frames 1 to 6 show, 7 to 36 are hidden, 37 to 44 show, and the closing key falls
// on 45, past the table's 44 frames. Strokes must be in ascending order without overlap: frame
// only moves forward, so a stroke that starts too early would be placed after the one before it.
std::vector<KeyPose> wingKeys(double x, std::initializer_list<Stroke> strokes) {
    std::vector<KeyPose> keys;
    int frame = 1;
    for (const Stroke& stroke : strokes) {
        while (frame < stroke.first) keys.push_back(hiddenFrom(frame++));
        for (std::size_t i = 0; i < stroke.y.size(); ++i) {
            keys.push_back({.frame = frame++,
                            .x = x,
                            .y = stroke.y[i],
                            .xScale = 1,
                            .yScale = stroke.yScale[i],
                            .alpha = 1,
                            .isVisible = true});
        }
    }
    // One key ends the last stroke. For parts5.png it lies on 31, the frame where parts4.png comes
    // back.
    keys.push_back(hiddenFrom(frame));
    return keys;
}

// The body moves in whole steps: each pose holds until the frame of the next.
std::vector<KeyPose> bodyKeys() {
    // A step names only the values that change, so frame 12 turns the body and says nothing of its
    // height.
    const std::initializer_list<KeyPose> steps{{.frame = 1, .y = -2},
                                               {.frame = 6, .y = -3, .rotation = -1},
                                               {.frame = 11, .y = -4},
                                               {.frame = 12, .rotation = -2},
                                               {.frame = 20, .y = -5},
                                               {.frame = 27, .rotation = -3},
                                               {.frame = 28, .rotation = -2},
                                               {.frame = 32, .y = -4},
                                               {.frame = 37, .rotation = -1},
                                               {.frame = 38, .y = -3},
                                               {.frame = 41, .y = -2, .rotation = 0}};
    std::vector<KeyPose> keys;
    for (const KeyPose& step : steps) {
        // A key without values goes in just before the step, to end the hold there. Between steps
        // 1 and 6 that is frame 5; between 11 and 12 there is no room for one.
        if (!keys.empty() && keys.back().frame < step.frame - 1) keys.push_back({.frame = step.frame - 1});
        keys.push_back(step);
    }
    return keys;
}

} // namespace

const MotionTable& myship_tl() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The strokes below join without gap or overlap: parts2 from 1, parts3 from 7, parts4
    // from 11, parts5 from 15, then back through parts4 from 31, parts3 from 34 and parts2 from
    // 37. Lengthening one stroke means moving the start of the next.
    static const MotionTable table(
        {
            .filename = "myship_tl",
            .frameRate = 60,
            .totalFrames = 44,
            .labels = {{"normal", 1}, {"normal_end", 43}},
            .parts =
                {
                    {.mc = "instance2", .asset = "asset/cmmyship/dragon/parts1.png", .keys = bodyKeys()},
                    {.mc = "instance4",
                     .asset = "asset/cmmyship/dragon/parts2.png",
                     .keys = wingKeys(
                         1, {{1, {-27, -27, -26, -25, -23, -21}, {1, 0.98, 0.94, 0.87, 0.77, 0.64}},
                             {37, {-21, -23, -24, -25, -26, -27, -27, -27}, {0.64, 0.75, 0.84, 0.91, 0.96, 1, 1, 1}}})},
                    {.mc = "instance6",
                     .asset = "asset/cmmyship/dragon/parts3.png",
                     .keys = wingKeys(
                         1, {{7, {-22, -18, -15, -14}, {1, 0.62, 0.4, 0.32}}, {34, {-14, -18, -22}, {0.32, 0.66, 1}}})},
                    {.mc = "instance8",
                     .asset = "asset/cmmyship/dragon/parts4.png",
                     .keys = wingKeys(0, {{11, {-9, -8, -7, -6}, {1, 1.03, 1.08, 1.11}},
                                          {31, {-6, -7, -9}, {1.11, 1.06, 1}}})},
                    {.mc = "instance10",
                     .asset = "asset/cmmyship/dragon/parts5.png",
                     .keys = wingKeys(
                         -1, {{15,
                               {-3, -1, 1, 2, 3, 4, 4, 5, 5, 5, 6, 6, 6, 5, 1, -3},
                               {0.73, 0.92, 1.07, 1.18, 1.25, 1.27, 1.31, 1.34, 1.36, 1.38, 1.4, 1.41,
                                1.41, 1.33, 1.11, 0.73}}})},
                },
        });
    return table;
}

} // namespace ombrax
