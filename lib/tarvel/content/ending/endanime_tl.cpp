/*
 * Builds the motion table of the ending's picture and its five lines of story. One table of lines
 * supplies the frames for both the words and the spark that sweeps over them, so the two stay in
 * step. The table is built on the first call and shared by later ones. The labels are written by
 * hand and have to be kept in line with the frames of the story.
 */
#include "lib/tarvel/content/ending/endanime_tl.hpp"

#include <array>

namespace ombrax {
namespace {

constexpr std::string_view SUNRISE = "asset_ui/ending_bg.jpg";
constexpr int WRITING_FRAMES = 18;

struct StoryLine {
    std::string_view mc;
    std::string_view asset;
    int firstFrame;
    double y;
    double reach; // half the width of its words
};

// The lines start 20 frames apart and take 18 to write, so one ends before the next begins. The
// first is complete on 91 and its label ends on 92. The label `text3` covers the last three lines,
// from 114 to 173.
constexpr std::array<StoryLine, 5> STORY{{
    {"instance6", "asset_ui/ending_text1.png", 74, -200, 350},
    {"instance8", "asset_ui/ending_text2.png", 94, -158, 340},
    {"instance10", "asset_ui/ending_text3.png", 114, -104, 280},
    {"instance12", "asset_ui/ending_text4.png", 134, -62, 320},
    {"instance14", "asset_ui/ending_text5.png", 154, -8, 240},
}};

// The words slide 12 units to the right while they appear. For the first line this runs from frame
// 74 to 91.
MotionPart words(const StoryLine& line) {
    return {.mc = line.mc,
            .asset = line.asset,
            .keys = {{.frame = 1, .x = -12, .y = line.y, .alpha = 0, .isVisible = false},
                     {.frame = line.firstFrame, .isVisible = true},
                     {.frame = line.firstFrame + WRITING_FRAMES - 1, .x = 0, .alpha = 1}}};
}

// A single spark serves all the lines, so its keys are appended in the order of `STORY`, which
// must be sorted by frame with no overlap. On the first line it starts at x -350 on frame 74, is
// stretched and brightest near -58 on 81, and reaches 350 on 91. It is hidden on 92, before it has
// to appear at the next line.
MotionPart spark() {
    MotionPart part{.mc = "instance16",
                    .asset = "asset/cmeffect/ombrax_particle_w.png",
                    .blendmode = BlendMode::Add,
                    .keys = {{.frame = 1, .isVisible = false}}};
    for (const StoryLine& line : STORY) {
        const int first = line.firstFrame;
        part.keys.insert(
            part.keys.end(),
            {{.frame = first, .x = -line.reach, .y = line.y, .scale = 0.5, .alpha = 0.2, .isVisible = true},
             {.frame = first + 7, .easing = Easing::InQuad, .x = -line.reach / 6, .xScale = 5, .yScale = 1, .alpha = 1},
             {.frame = first + WRITING_FRAMES - 1,
              .easing = Easing::OutQuad,
              .x = line.reach,
              .scale = 0.5,
              .alpha = 0.2},
             {.frame = first + WRITING_FRAMES, .isVisible = false}});
    }
    return part;
}

// The sunrise is laid over itself as added light, which peaks at 0.8 on frame 30 and is gone by
// 72. The copy is slightly larger, 1.28 against 1.25, and both settle at scale 1 together.
std::vector<MotionPart> parts() {
    std::vector<MotionPart> made{
        {.mc = "instance2",
         .asset = SUNRISE,
         .keys = {{.frame = 2, .scale = 1.25, .alpha = 0},
                  {.frame = 30, .easing = Easing::Linear, .scale = 1.1, .alpha = 1},
                  {.frame = 72, .easing = Easing::OutQuad, .scale = 1}}},
        {.mc = "instance4",
         .asset = SUNRISE,
         .blendmode = BlendMode::Add,
         .keys = {{.frame = 2, .scale = 1.28, .alpha = 0},
                  {.frame = 30, .easing = Easing::Linear, .scale = 1.11, .alpha = 0.8},
                  {.frame = 72, .easing = Easing::OutQuad, .scale = 1, .alpha = 0, .isVisible = false}}},
    };
    for (const StoryLine& line : STORY) made.push_back(words(line));
    made.push_back(spark());
    return made;
}

} // namespace

const MotionTable& endanime_tl() {
    static const MotionTable table({
        .filename = "endanime_tl",
        .frameRate = 30,
        .totalFrames = 174,
        .labels = {{"first", 2},
                   {"first_end", 72},
                   {"text1", 74},
                   {"text1_end", 92},
                   {"text2", 94},
                   {"text2_end", 112},
                   {"text3", 114},
                   {"text3_end", 173}},
        .parts = parts(),
    });
    return table;
}

} // namespace ombrax
