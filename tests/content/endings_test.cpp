/*
 * Steps the ending frame by frame and checks what shows at chosen moments, how it can be skipped
 * and which game over follows, in the full edition and in the trial. Player's open adds no frames
 * for this screen, so counts start where it is shown. Steps and presses then move the game on, and
 * reach waits for the next screen. The spark test needs no game: it asks the timeline for poses
 * directly.
 */
#include "lib/tarvel/content/ending/endanime_tl.hpp"
#include "tests/content/player.hpp"

#include <gmock/gmock.h>

namespace ombrax::test {
namespace {

using enum ContentType;

constexpr std::string_view SKIP = "asset_ui/button_skip.png";
constexpr std::string_view SKY = "asset/st3bg/sunset_bg1.jpg";

TEST(Ending, RunsThroughItsScheduleToASilentGameOver) {
    Player player;
    player.open(ENDING);
    int frame = 0;
    // The exchange stores the new target and yields the old one, so runTo(699) after runTo(499)
    // steps 200 frames. Targets must rise from call to call.
    const auto runTo = [&](int target) { player.step(target - std::exchange(frame, target)); };
    EXPECT_TRUE(player.status.isAllCleared);
    EXPECT_EQ(player.host.audio.playedStreams.back().loops, 0);

    runTo(499);
    EXPECT_FALSE(player.shown("asset_ui/ending_text1.png"));
    runTo(699);
    EXPECT_TRUE(player.shown("asset_ui/ending_text1.png"));
    EXPECT_FALSE(player.shown("asset_ui/ending_text2.png"));
    runTo(1030);
    EXPECT_EQ(player.shown("asset_ui/ending_text5.png")->alpha, 1);

    runTo(2500);
    EXPECT_FALSE(player.shown("asset_ui/ending_bg.jpg"));
    EXPECT_EQ(player.shown("asset_ui/top_title.png")->contentBounds().t, 160 + 160 - 100 * 0.5);
    runTo(3189);
    EXPECT_FALSE(player.shown(SKY));
    runTo(3500);
    EXPECT_TRUE(player.shown(SKY));
    EXPECT_FALSE(player.shown("asset_ui/top_title.png"));

    runTo(6400);
    // No frame may pass in this press: the default of one would put the game a frame ahead of
    // runTo's count.
    player.press(SKIP, 0); // too late
    runTo(6849);
    EXPECT_FALSE(player.shown(SKY));
    EXPECT_EQ(player.shown("asset_ui/ending_staff_10.png")->y, -20);
    EXPECT_FALSE(player.app.switcher.isCurtainShown());

    ASSERT_TRUE(player.reach(GAMEOVER, 182));
    EXPECT_TRUE(player.shown("asset_ui/ending_bg.jpg"));
    EXPECT_EQ(player.app.bgm.current(), std::nullopt);
    EXPECT_THAT(player.host.missing(), testing::IsEmpty());
}

TEST(Ending, CanBeSkippedUnderTheStaffRoll) {
    Player player;
    player.open(ENDING);
    player.step(4000);
    player.press(SKIP);
    EXPECT_TRUE(player.reach(GAMEOVER, 170));
}

TEST(Ending, TheSparkShowsInFiveRunsOfEighteenFrames) {
    for (int frame = 1; frame <= 174; ++frame) {
        // Runs begin at 74, 94, 114, 134 and 154. Frame 92 gives remainder 18 and is dark; at 174
        // the remainder is 0 again, so the upper bound keeps a sixth run out.
        EXPECT_EQ(endanime_tl().pose(7, frame).isVisible, frame >= 74 && frame <= 171 && (frame - 74) % 20 < 18)
            << frame;
    }
}

TEST(EndingDigest, LinksToTheStoreAndLeadsToAnOrdinaryGameOver) {
    Player player({}, {.isTrial = true});
    player.open(ENDING);
    player.step(60);
    EXPECT_TRUE(player.status.isAllCleared);
    player.press("asset_ui/top_title.png");
    player.press("asset_ui/button_buyfullversion.png");
    EXPECT_EQ(player.host.system.openedUrls, std::vector(2, player.app.env.buyUrl));

    player.press(SKIP);
    ASSERT_TRUE(player.reach(GAMEOVER, 170));
    EXPECT_TRUE(player.shown("asset_ui/top_bg.jpg"));
    EXPECT_EQ(player.app.bgm.current(), SoundType::BGM_GAMEOVER);
    player.press("asset_ui/button_title.png");
    EXPECT_TRUE(player.reach(CORPORATE, 170));
    EXPECT_THAT(player.host.missing(), testing::IsEmpty());
}

} // namespace
} // namespace ombrax::test
