/*
 * Sends score, item and clear events to a running game and checks the rate, the boost gauge, the
 * ships in reserve, the achievements and the tally between stages. Each test starts in a new
 * arena, sets the state it needs by hand, then steps frames or sends events and reads the status.
 * What leaves no trace in the status is checked by counting the events sent.
 */
#include "tests/support/game.hpp"

namespace ombrax::test {
namespace {

struct GameStatus : testing::Test, Game {
    GameStatus() { arena(); }

    void score(double points) { app.dispatcher.send(StatusEvent{StatusEvent::ADD_SCORE, points}); }
    [[nodiscard]] bool has(GameficationType type) const {
        return std::ranges::find(app.gamefication.achievements, type, &GameficationRecord::type)->isCompleted;
    }
};

TEST_F(GameStatus, TheRateRisesBeforeItMultiplies) {
    struct Case {
        bool isBoost;
        double points, rate, score;
    };
    // An event first raises the rate, by 5 or, with points during a boost, by 50. So 100 points at
    // 1995 are counted at 2000 and give 200. At 2045, 300 points still count only twice, which is
    // 600, and 50 points give nothing although they raise the rate.
    for (const Case& c : {Case{false, 100, 2000, 200}, Case{false, 0, 2000, 0}, Case{true, 0, 2000, 0},
                          Case{true, 50, 2045, 0}, Case{true, 300, 2045, 600}}) {
        arena();
        status.score_rate = 1995;
        if (c.isBoost) status.onBoost();
        score(c.points);
        EXPECT_EQ(status.score_rate, c.rate) << c.points;
        EXPECT_EQ(status.score, c.score) << c.points;
    }
}

TEST_F(GameStatus, DifficultySetsTheRateFloorAndTheReserve) {
    for (const Difficulty level : DIFFICULTIES) {
        arena(level);
        score(0);
        // A scoring event raises the rate even with zero points; ten frames later it must be back
        // on the floor of its difficulty.
        step(10);
        EXPECT_EQ(status.score_rate, byDifficulty<double>(level, {1000, 1000, 3000, 4000, 2000}));
        EXPECT_EQ(status.myship_remain, level == Difficulty::EASY ? 5 : 2);
    }
}

TEST_F(GameStatus, AFullGaugeLasts324FramesAndNeeds250ToStartAgain) {
    status.onBoost();
    step(323);
    EXPECT_TRUE(status.current_boost);
    step();
    EXPECT_FALSE(status.current_boost);
    EXPECT_TRUE(has(GameficationType::ACV_EMPTY));

    // The gauge regains one a frame, so it stands at 249 and the boost is refused with a sound.
    // One more frame makes 250.
    step(249);
    status.onBoost();
    EXPECT_FALSE(status.current_boost);
    EXPECT_EQ(app.se.queue().back(), SEType::BOOST_DISABLE);
    step();
    EXPECT_EQ(timesSent("StatusEvent.DISPLAY_BOOSTENABLE"), 1);
    status.onBoost();
    step();
    // Starting and running the first frame cost 33 together: 250 - 33 = 217.
    EXPECT_EQ(status.current_boost_limit, 217);
}

TEST_F(GameStatus, RateAchievementsComeOneAnEventTheHighestFirst) {
    // The 5 of a zero score lifts the rate to 60000, past both marks at once. Only one is granted
    // an event, so the lower mark waits for the next.
    status.score_rate = 59995;
    score(0);
    EXPECT_TRUE(has(GameficationType::ACV_RATE60));
    EXPECT_FALSE(has(GameficationType::ACV_RATE50));
    score(0);
    EXPECT_TRUE(has(GameficationType::ACV_RATE50));
}

TEST_F(GameStatus, ALostShipHalvesTheRateAndTheLastEndsTheGame) {
    status.score_rate = 2500;
    app.dispatcher.send(StatusEvent{StatusEvent::GET_ITEM, 3});
    status.setDead();
    EXPECT_EQ(status.score_rate, 1250);
    EXPECT_EQ(status.type_gunbitshot, WeaponType::BLUE_SHOT);
    status.setDead();
    // Half of 1250 is 625, which is under the floor of 1000.
    EXPECT_EQ(status.score_rate, 1000);
    EXPECT_EQ(timesSent("ContentEvent.GAME_OVER"), 0);
    status.setDead();
    EXPECT_EQ(timesSent("ContentEvent.GAME_OVER"), 1);
    EXPECT_EQ(timesSent("StatusEvent.MYSHIP_RESTART"), 2);
}

TEST_F(GameStatus, TheTallyLeadsFromStageToStageAndThenToTheEnding) {
    arena(Difficulty::HARD);
    step(59);
    app.dispatcher.send(StatusEvent::STAGE_CLEAR);
    for (int stage = 1; stage <= 3; ++stage) {
        ASSERT_EQ(status.stage_current, stage);
        EXPECT_FALSE(has(GameficationType::ACV_VH_CLEAR));
        step(60);
        app.dispatcher.send(StatusEvent::STAGE_CLEAR_DISPLAY);
        // A suspend during the tally must not pause the game; the count of PAUSE after the loop
        // shows that none did.
        host.send(platform::SystemEvent::ApplicationSuspend);
        // The tally takes 780 frames, so this stops one short of its end.
        step(779);
        EXPECT_FALSE(controller().isRendering());
        step();
    }
    EXPECT_EQ(timesSent("StatusEvent.PAUSE"), 0);
    EXPECT_EQ(timesSent("ContentEvent.TO_ENDING"), 1);
    EXPECT_TRUE(has(GameficationType::ACV_VH_CLEAR));
    EXPECT_TRUE(has(GameficationType::ACV_NODAMAGE));
    EXPECT_FALSE(has(GameficationType::ACV_H_CLEAR));
}

TEST_F(GameStatus, ATallyDiesWithItsScreen) {
    app.dispatcher.send(StatusEvent::STAGE_CLEAR_DISPLAY);
    arena();
    app.bgm.playBGM(SoundType::BGM_THEME);
    // Longer than the 780 frames of a tally, so one that had outlived its screen would have
    // cleared the stage by now.
    step(900);
    EXPECT_EQ(timesSent("StatusEvent.STAGE_CLEAR"), 0);
    EXPECT_EQ(app.bgm.current(), SoundType::BGM_THEME);
}

} // namespace
} // namespace ombrax::test
