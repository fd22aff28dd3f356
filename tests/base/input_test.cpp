/*
 * Plays touches and button presses into the host and checks what they do to the ship's target, the
 * boost, the saved layout, the pause and the replay. A touch steps one frame unless told
 * otherwise; with 0 frames, several events fall into the same frame. A command presses a button by
 * its picture or label and then waits, so that the next command finds the screen it opened.
 */
#include "tests/support/game.hpp"

#include <nlohmann/json.hpp>

namespace ombrax::test {
namespace {

using enum TouchPhase;

constexpr Point BOOST_BUTTON{430, 270};

struct Input : testing::Test, Game {
    Input() { arena(); }

    void touch(int finger, TouchPhase phase, Point at, int frames = 1) {
        host.touch({finger, phase, at.x, at.y});
        step(frames);
    }
    void command(std::string_view picture) {
        // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
        ASSERT_TRUE(host.press(picture)) << picture;
        step(60);
    }
    [[nodiscard]] Point target() const { return controller().myshipTarget(); }
};

// The screen is drawn at 1.1, so a move of (22, -11) is (20, -10) in the game and leads from (100,
// 120) to (120, 110). The second move of that frame is dropped. A leap of 101 is dropped as well
// but still becomes the new reference, so the next two moves are -99 each; together they would
// pass the left edge, and the target is held at 10.
TEST_F(Input, TheFirstMovementOfAFrameSteersInGameUnits) {
    touch(1, Began, {200, 200});
    touch(1, Moved, {222, 189}, 0);
    touch(1, Moved, {233, 189});
    EXPECT_EQ(target(), (Point{120, 110}));
    touch(1, Moved, {334, 189}); // a jump
    EXPECT_EQ(target(), (Point{120, 110}));
    touch(1, Moved, {235, 110});
    touch(1, Moved, {136, 31});
    EXPECT_EQ(target(), (Point{10, 10}));
}

// Finger 1 begins on open ground and goes on steering over the button. Finger 2 begins on the
// button and keeps the boost after sliding off it, until it is lifted, without moving the target.
TEST_F(Input, AFingerBelongsToWhereItBegan) {
    touch(1, Began, {400, 200});
    touch(1, Moved, BOOST_BUTTON);
    const Point steered = target();
    EXPECT_NE(steered, MYSHIP_START);
    EXPECT_FALSE(status.current_boost);

    touch(2, Began, BOOST_BUTTON);
    touch(2, Moved, {380, 220});
    EXPECT_TRUE(status.current_boost);
    touch(2, Ended, {380, 220});
    EXPECT_FALSE(status.current_boost);
    EXPECT_EQ(target(), steered);
}

TEST_F(Input, TheLayoutIsRearrangedFromThePauseAndSaved) {
    command("asset_gameui/button_pause.png");
    // The menus below step the host for many frames, yet this count must stand still until the
    // game is resumed.
    const int pausedAt = controller().frames();
    command("asset_ui/button_layout.png");
    touch(1, Began, BOOST_BUTTON);
    touch(1, Moved, {60, 260});
    touch(1, Ended, {60, 260});
    touch(1, Began, {100, 100});
    touch(1, Moved, {110, 105});
    touch(2, Began, {210, 105});
    touch(2, Moved, {120, 105}); // a tenth of the size, held at 0.6
    touch(2, Ended, {120, 105});
    touch(1, Ended, {110, 105});
    command("asset_ui/button_back.png");

    const auto saved = host.storage.load("savedData")["userData"];
    EXPECT_EQ(saved["powerupButton_x"], 60);
    EXPECT_EQ(saved["gameScreen_scale"], 0.6);
    // One finger's drag of (10, 5) takes the screen's centre from (240, 162) to (250, 167), and
    // scaling keeps that centre. At 0.6, half the screen is 120 by 72, which gives the corner.
    EXPECT_NEAR(saved["gameScreen_x"], 250 - 120, 1e-9);
    EXPECT_NEAR(controller().displayObject().y, 167 - 72, 1e-9);
    EXPECT_EQ(controller().frames(), pausedAt);
    command("asset_ui/button_resume.png");
    EXPECT_GT(controller().frames(), pausedAt);
}

TEST_F(Input, KeyConfigChoicesActAtOnce) {
    app.dispatcher.send(StatusEvent::PAUSE);
    EXPECT_FALSE(host.press("KEY CONFIG"));
    app.dispatcher.send(StatusEvent::KEY_CONFIG);
    step(60);
    command("0");
    command("TYPE B"); // the topmost is the power-up button's
    // The choice "0" is stored as 0.01, not as zero.
    EXPECT_EQ(app.env.userData.gameUI_alpha, 0.01);
    EXPECT_EQ(app.env.userData.powerupButton_mode, PowerupButtonMode::Strip);
    EXPECT_EQ(timesSent("StatusEvent.KEY_CONFIG_CHANGED"), 2);
    command("asset_ui/button_back.png");
    command("asset_ui/button_resume.png");
    // In strip mode this point boosts, although it is far from BOOST_BUTTON.
    touch(1, Began, {150, 318});
    EXPECT_TRUE(status.current_boost);
}

TEST_F(Input, QuittingLeavesNoReplay) {
    host.send(platform::SystemEvent::ApplicationSuspend);
    step(60);
    command("asset_ui/button_quitgame.png");
    ASSERT_TRUE(reach(ContentType::CORPORATE, 120));
    EXPECT_FALSE(app.replay.enabled());
}

// The suspend arrives while the lost game is fading out. Neither a resume button nor a waiting
// resume may be left over: ten steps of the new game must count exactly ten frames.
TEST_F(Input, APauseInTheLastFadeDoesNotReachTheNextGame) {
    status.myship_remain = 0;
    status.setDead();
    host.send(platform::SystemEvent::ApplicationSuspend);
    ASSERT_TRUE(reach(ContentType::GAMEOVER, 200));
    arena();
    EXPECT_FALSE(host.press("asset_ui/button_resume.png"));
    app.dispatcher.send(StatusEvent::RESUME);
    step(10);
    EXPECT_EQ(controller().frames(), 10);
}

} // namespace
} // namespace ombrax::test
