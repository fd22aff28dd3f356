/*
 * Plays small motion tables frame by frame and compares the frame numbers shown. table() builds a
 * motion with the labels start (2) and end (4) and a single part, and shown() renders a clip
 * repeatedly and notes its frame after each render. A render stands for a sixtieth of a second, so
 * a table at 30 frames a second advances by half a frame each time.
 */
#include "lib/flash/timelineclip.hpp"
#include "tests/support/game.hpp"

#include <gmock/gmock.h>

namespace ombrax::test {
namespace {

using testing::ElementsAre;

MotionTable table(int frameRate, int totalFrames, bool loop = false) {
    return MotionTable({.frameRate = frameRate,
                        .totalFrames = totalFrames,
                        .labels = {{"start", 2}, {"end", 4}},
                        .parts = {{.mc = "dot",
                                   .asset = "asset/cmeffect/empty.png",
                                   .keys = {{.frame = 1, .y = 7}, {.frame = 5, .easing = Easing::Linear, .x = 40}}}},
                        .loop = loop});
}

std::vector<int> shown(TimelineClip& clip, int renders) {
    std::vector<int> frames;
    while (renders-- > 0) {
        clip.render();
        frames.push_back(clip.currentFrame());
    }
    return frames;
}

struct Clip : testing::Test, Game {};

TEST_F(Clip, ALoopShowsItsEndFrameOnlyAtHalfSpeed) {
    const MotionTable fast = table(60, 5);
    TimelineClip fastClip(app.toolkit, fast);
    fastClip.roopSetup("start", "end");
    // Reaching frame 4 jumps back to 2 within the same render, so at full speed 4 is never shown.
    EXPECT_THAT(shown(fastClip, 5), ElementsAre(2, 3, 2, 3, 2));

    const MotionTable slow = table(30, 5);
    TimelineClip slowClip(app.toolkit, slow);
    slowClip.roopSetup("start", "end");
    // The positions are 2, 2.5, 3, 3.5, then 4 becomes 2 again, then 2.5. Halves round up, so 3.5
    // is shown as 4.
    EXPECT_THAT(shown(slowClip, 6), ElementsAre(2, 3, 3, 4, 2, 3));
}

TEST_F(Clip, ThirdsOfAFrameMeetTheLoopsEnd) {
    const MotionTable thirds = table(20, 40);
    TimelineClip clip(app.toolkit, thirds);
    clip.roopSetup(2, 39);
    // From 2 to 39 are 37 frames of three renders each, 111 in all. Render 111 stands at 38.67 and
    // shows 39; the next must reach 39 exactly and wrap, which thirds summed with a rounding error
    // could miss.
    EXPECT_EQ(shown(clip, 111).back(), 39);
    EXPECT_EQ(shown(clip, 1).back(), 2);
}

TEST_F(Clip, MovesBackwardHaltsAndCompletesOnce) {
    const MotionTable slow = table(30, 5);
    TimelineClip clip(app.toolkit, slow);
    clip.move("start", "end");
    // The first argument is the target and the second the place to start from, so this runs from 4
    // down to 2. The extra render at the end shows that the clip rests there without sending
    // COMPLETE again.
    EXPECT_THAT(shown(clip, 7), ElementsAre(4, 4, 3, 3, 2, 2, 2));
    EXPECT_EQ(timesSent("TimelineClip.COMPLETE"), 1);
}

TEST_F(Clip, ReversesFromALabel) {
    const MotionTable five = table(60, 5);
    TimelineClip clip(app.toolkit, five);
    clip.gotoAndReverse("end");
    EXPECT_THAT(shown(clip, 3), ElementsAre(4, 3, 2));
}

TEST_F(Clip, KeepsItsTintWhileItPlays) {
    const MotionTable five = table(60, 5);
    TimelineClip clip(app.toolkit, five);
    clip.setFillColor(255, 100, 0);
    clip.play();
    shown(clip, 2);
    EXPECT_EQ(clip.fillColor, (Color{255, 100, 0}));
}

TEST_F(Clip, OnlyALoopingTableWrapsAround) {
    for (const bool loop : {true, false}) {
        const MotionTable three = table(60, 3, loop);
        TimelineClip clip(app.toolkit, three);
        clip.play();
        // Five renders show 1, 2, 3, 1, 2 with looping and 1, 2, 3, 3, 3 without.
        EXPECT_EQ(shown(clip, 5).back(), loop ? 2 : 3);
    }
}

TEST_F(Clip, PartsTakeThePoseBetweenTheirKeys) {
    const MotionTable five = table(30, 5);
    TimelineClip clip(app.toolkit, five);
    clip.gotoAndStop("end");
    // Frame 4 lies three quarters of the way from key 1 to key 5, so x is 40 * 3 / 4 = 30; y keeps
    // the 7 of the first key.
    EXPECT_EQ(clip.part("dot").position(), (Point{30, 7}));
}

} // namespace
} // namespace ombrax::test
