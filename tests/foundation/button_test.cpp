/*
 * Drives buttons with whole touch gestures and checks which callbacks, sounds and events come out.
 * make() adds a button whose callbacks append a word to calls, drag() sends a gesture through the
 * host, and comparing the collected text checks both the number and the order of the callbacks.
 */
#include "lib/control/button.hpp"
#include "tests/support/game.hpp"

namespace ombrax::test {
namespace {

struct Buttons : testing::Test, Game {
    Button& make(Point at, const ButtonOptions& options = {}) {
        Button& button = addButton(app.toolkit, host.display.stage, "asset_ui/button_common.png", at, options);
        button.onRelease = [this](const TouchEvent&) { calls += "release "; };
        button.onReleaseOutside = [this](const TouchEvent&) { calls += "outside "; };
        button.onePushed = [this](const TouchEvent&) { calls += "pushed "; };
        return button;
    }

    void drag(Point from, Point to, int finger = 1) {
        host.touch({finger, TouchPhase::Began, from.x, from.y});
        host.touch({finger, TouchPhase::Moved, to.x, to.y});
        host.touch({finger, TouchPhase::Ended, to.x, to.y});
    }

    static constexpr Point HERE{200, 100};
    std::string calls;
};

TEST_F(Buttons, TheEdgeCountsAsInside) {
    const Box bounds = make(HERE).contentBounds();
    // The right bound itself still counts as inside, one unit further does not, and only one of
    // the two gestures plays a sound.
    drag(HERE, {bounds.r, HERE.y});
    drag(HERE, {bounds.r + 1, HERE.y});
    EXPECT_EQ(calls, "release outside ");
    EXPECT_EQ(host.audio.playedSounds.size(), 1U);
}

TEST_F(Buttons, OnePushActsOnceAfterItsBlink) {
    make(HERE, {.isOnePush = true});
    drag(HERE, HERE);
    // This second gesture falls into the blink and adds nothing; the release comes on frame 47 +
    // 1.
    drag(HERE, HERE);
    step(47);
    EXPECT_EQ(calls, "pushed ");
    step();
    EXPECT_EQ(calls, "pushed release ");
}

TEST_F(Buttons, RejectedTouchesPassAndInactiveOnesDoNot) {
    const std::vector<int> rejected{7};
    make(HERE, {.rejectIDs = &rejected}).actived = false;
    int passed = 0;
    const Handle below = host.display.onTouch.listen([&](const TouchEvent&) { ++passed; });
    // The inactive button swallows finger 1. Finger 7 is on the rejected list, so its Began, Moved
    // and Ended reach the listener: 3.
    drag(HERE, HERE, 1);
    EXPECT_EQ(passed, 0);
    drag(HERE, HERE, 7);
    EXPECT_EQ(passed, 3);
    EXPECT_EQ(calls, "");
}

TEST_F(Buttons, ARadioButtonDeselectsOnlyItsOwnGroup) {
    Button& first = make({100, 50}, {.radioButtonID = 1});
    const Button& second = make(HERE, {.value = false, .radioButtonID = 1});
    Button& stranger = make({100, 250}, {.radioButtonID = 2});
    first.onRadioAnimation();
    stranger.onRadioAnimation();
    ButtonValue reported;
    const Handle owner =
        app.dispatcher.listen(ButtonEvent::RADIO_SELECTED, [&](const ButtonEvent& e) { reported = e.value; });
    drag(HERE, HERE);
    EXPECT_FALSE(first.selected());
    EXPECT_TRUE(second.selected());
    EXPECT_TRUE(stranger.selected());
    EXPECT_EQ(reported, ButtonValue(false));
}

TEST_F(Buttons, DraggingKeepsTheGrip) {
    const Button& button = make(HERE, {.isDragMode = true});
    // The finger lands (3, 2) away from the button's position and keeps that offset: (303, 202)
    // less (3, 2) is (300, 200).
    drag({203, 102}, {303, 202});
    EXPECT_EQ(button.position(), (Point{300, 200}));
}

TEST_F(Buttons, ACallbackMayDestroyItsButton) {
    Group panel;
    host.display.stage.insert(panel);
    // The callback destroys the button while its release is still being handled, so the button
    // must not be used after it; the radio event is not sent either.
    addButton(app.toolkit, panel, "asset_ui/button_common.png", HERE, {.radioButtonID = 1}).onRelease =
        [&](const TouchEvent&) { panel.clear(); };
    drag(HERE, HERE);
    EXPECT_EQ(panel.firstChild(), nullptr);
    EXPECT_EQ(timesSent("ButtonEvent.RADIO_SELECTED"), 0);
}

} // namespace
} // namespace ombrax::test
