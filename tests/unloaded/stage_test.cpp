/*
 * Plays the test stages through the gameplay screen for set numbers of frames, and checks which
 * enemies, walls and events they have reached. A test first calls play() with a module name, then
 * steps the game and reads the counts. The last test needs no game and looks only at a sequence's
 * data.
 */
#include "lib/tarvel/stage/debug/teststages.hpp"
#include "lib/tarvel/stage/stage1/sequence1_1_old.hpp"
#include "tests/support/game.hpp"

#include <gmock/gmock.h>

namespace ombrax::test {
namespace {

using enum EnemyType;

struct TestStages : testing::Test, Game {
    void play(const std::string& module) {
        arena();
        // The test stages have to be registered and named before the screen is shown, as showing
        // it starts the stage.
        addTestStages(app.classes);
        app.env.stageData = {"lib.tarvel.stage." + module};
        app.env.isNoDeath = true;
        app.switcher.show(ContentType::GAMEPLAY);
    }
    [[nodiscard]] int scriptFrame() const { return dynamic_cast<const Stage&>(controller().stage()).frames(); }
    // Runs after each test of the fixture, so whatever the host lists as missing fails the test
    // that asked for it.
    void TearDown() override { EXPECT_THAT(host.missing(), testing::IsEmpty()); }
};

TEST_F(TestStages, TheTourStartsAgainWithoutASecondSky) {
    play("debug.main1");
    step(2700);
    EXPECT_EQ(count(CARRIER_1), 4);
    // The steps add up to 3001 and the script is at frame 1 again, so it has started over, yet
    // there is still one cloud background.
    step(301);
    EXPECT_EQ(scriptFrame(), 1);
    EXPECT_EQ(count(BackgroundType::STAGE2_CLOUD), 1);
}

TEST_F(TestStages, TheRoomIsBuiltOnce) {
    play("debug.main2");
    step(1001);
    EXPECT_EQ(scriptFrame(), 10);
    EXPECT_EQ(field().ins_wall.size(), 12);
    EXPECT_EQ(status.stage_id, 3);
}

TEST_F(TestStages, TheCarrierTestEndsThroughTheTally) {
    play("debug.main3");
    step(5999);
    EXPECT_EQ(timesSent("StatusEvent.STAGE_CLEAR_DISPLAY"), 0);
    step(781);
    EXPECT_EQ(timesSent("ContentEvent.TO_ENDING"), 1);
}

TEST_F(TestStages, TheDraftCallsTheBigcore) {
    play("stage3._main");
    // One frame short of the call, which comes with frame 1200.
    step(1199);
    EXPECT_EQ(count(BIG_CORE), 0);
    step();
    EXPECT_GT(count(BIG_CORE), 0);
}

TEST(OldScript, ItsScrollHoversAroundAHalf) {
    Sequence old = sequence1_1_old::getData();
    ASSERT_EQ(old.frames.size(), 1046U);
    // A frame without a scroll value counts as -0.5. The others may lie between -0.5201 and
    // -0.4899.
    for (int frame = 5; frame <= 1045; ++frame) EXPECT_NEAR(old[frame].scx.value_or(-0.5), -0.505, 0.0151);
}

} // namespace
} // namespace ombrax::test
