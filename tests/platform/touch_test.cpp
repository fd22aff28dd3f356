/*
 * Checks who hears a touch, in what order, and who is passed over. Listeners append a letter to a
 * shared string, so a whole dispatch reads as a word such as "cG*"; one that returns true keeps
 * the event from those further down. The fixture's tests send events straight to the display,
 * which looks for the nodes under the point or the holder of the focus, while alerts and the
 * activity indicator shut out new fingers. The last test drives a TouchQueue by itself.
 */
#include "platform/headless/headless.hpp"
#include "platform/touchqueue.hpp"

#include <gmock/gmock.h>

namespace platform {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class Touch : public testing::Test {
protected:
    Touch() { display.isMultitouch = true; }

    std::function<bool(const TouchEvent&)> noting(char name, bool takes) {
        return [this, name, takes](const TouchEvent&) {
            heard += name;
            return takes;
        };
    }

    Rect& pad(Group& group, char name, bool takes, Box box = {0, 0, 100, 100}) {
        auto& rect = group.add<Rect>(box, WHITE);
        rect.onTouch = noting(name, takes);
        return rect;
    }

    // The names of those who hear the event, in order; '*' is the display's own signal.
    std::string hearers(int id, TouchPhase phase, double x, double y) {
        heard.clear();
        display.dispatch({id, phase, x, y});
        return heard;
    }

    Headless headless{{480, 320}};
    Display& display = headless.display;
    Group& stage = display.stage;
    std::string heard;
    // Declared after heard, which it writes to, so that it is destroyed first.
    Handle global = display.onTouch.listen([this](const TouchEvent&) { heard += '*'; });
};

TEST_F(Touch, GoesFromTheTopDownThroughGroupsUntilItIsTaken) {
    auto& bottom = pad(stage, 'a', false);
    auto& group = stage.add<Group>();
    group.onTouch = noting('G', false);
    pad(group, 'b', false);
    pad(group, 'c', false);
    // The group hears the event once, after its topmost hit child and before the child below. 100
    // still lies on the pads; at 101 the group falls silent too, as none of its children is hit.
    EXPECT_EQ(hearers(1, Began, 100, 100), "cGba*");
    EXPECT_EQ(hearers(1, Moved, 101, 100), "*");

    group.onTouch = noting('G', true);
    EXPECT_EQ(hearers(1, Moved, 50, 50), "cG");
    EXPECT_EQ(display.receiverAt({50, 50}), group.lastChild());
    // Inserting a node that is already on the stage moves it to the front.
    stage.insert(bottom);
    EXPECT_EQ(hearers(1, Ended, 50, 50), "acG");
}

TEST_F(Touch, MissesWhatIsHiddenClearMaskedOrTurnedAway) {
    auto& group = stage.add<Group>();
    auto& rect = pad(group, 'a', true);
    const auto isHit = [&](double x, double y) { return hearers(1, Moved, x, y) == "a"; };

    rect.alpha = 0.01;
    EXPECT_TRUE(isHit(50, 50));
    group.alpha = 0;
    EXPECT_FALSE(isHit(50, 50));
    group.alpha = 1;
    group.isVisible = false;
    EXPECT_FALSE(isHit(50, 50));
    group.isVisible = true;

    rect.rotation = 45;
    // The pad turns about its top left corner, which swings the opposite corner from (100, 100) to
    // about (0, 141).
    EXPECT_TRUE(isHit(0, 130));
    EXPECT_FALSE(isHit(60, 10));
    group.setMask({-100, 0, 100, 100});
    EXPECT_FALSE(isHit(0, 130));
    EXPECT_TRUE(isHit(0, 90));
    rect.xScale = 0;
    EXPECT_FALSE(isHit(0, 0));
}

TEST_F(Touch, FocusHoldsOneFingerUntilItLiftsOrEveryFingerUntilReleased) {
    auto& button = pad(stage, 'a', true);
    auto& sheet = pad(stage, 'b', true, {200, 0, 300, 100});
    hearers(1, Began, 50, 50);
    display.setFocus(button, 1);
    EXPECT_EQ(hearers(1, Moved, 250, 50), "a");
    EXPECT_EQ(hearers(2, Began, 250, 50), "b");

    // Focus without an id catches finger 3, but finger 1 stays with the button until it is
    // cancelled.
    display.setFocus(sheet);
    EXPECT_EQ(hearers(3, Began, 50, 50), "b");
    EXPECT_EQ(hearers(1, Cancelled, 400, 300), "a");
    EXPECT_EQ(hearers(1, Began, 400, 300), "b");
    display.releaseFocus();
    EXPECT_EQ(hearers(1, Moved, 400, 300), "*");
}

TEST_F(Touch, AListenerMayDestroyItsOwnNodeAndThoseBelow) {
    auto& group = stage.add<Group>();
    pad(group, 'a', true);
    auto& top = pad(group, 'b', false);
    // Clearing the group destroys the node that holds this function while it runs, and name is
    // read afterwards, so dispatch has to keep the function alive until it returns. Forty letters
    // exceed the usual in-place storage of a string, so name lives on the heap.
    top.onTouch = [&, name = std::string(40, 'b')](const TouchEvent& event) {
        display.setFocus(top, event.id);
        group.clear();
        heard += name.front();
        return false;
    };
    EXPECT_EQ(hearers(1, Began, 50, 50), "b*");
    EXPECT_EQ(hearers(1, Ended, 50, 50), "*");
}

TEST_F(Touch, OnlyAFingerThatStaysPutAndEndsIsATap) {
    stage.add<Rect>(Box{0, 0, 100, 100}, WHITE).onTap = noting('t', true);
    hearers(1, Began, 50, 50);
    EXPECT_EQ(hearers(1, Ended, 53, 53), "*t");
    hearers(1, Began, 50, 50);
    EXPECT_EQ(hearers(1, Cancelled, 50, 50), "*");
    hearers(1, Began, 50, 50);
    hearers(1, Moved, 90, 50);
    // The finger is back where it began, but having strayed by 40 on the way costs it the tap.
    EXPECT_EQ(hearers(1, Ended, 50, 50), "*");
}

TEST_F(Touch, WithoutMultitouchOnlyTheFirstFingerCounts) {
    display.isMultitouch = false;
    EXPECT_EQ(hearers(1, Began, 0, 0), "*");
    EXPECT_EQ(hearers(2, Began, 0, 0), "");
    EXPECT_EQ(hearers(1, Ended, 0, 0), "*");
    // Finger 2 began while finger 1 was down, so it stays ignored even after finger 1 has lifted.
    EXPECT_EQ(hearers(2, Moved, 0, 0), "");
    EXPECT_EQ(hearers(3, Began, 0, 0), "*");
}

TEST_F(Touch, AnAlertTakesNewFingersButLetsAnOldOneFinish) {
    auto& sheet = pad(stage, 'a', true, {0, 0, 480, 320});
    sheet.onTap = noting('t', true);
    hearers(1, Began, 10, 10);
    display.setFocus(sheet);
    headless.dialogs.showAlert({"Title", "", {"OK"}});
    EXPECT_EQ(hearers(2, Began, 10, 10), "");
    // No 't': the old finger's end reaches the sheet, but it no longer counts as a tap.
    EXPECT_EQ(hearers(1, Ended, 10, 10), "a");

    heard.clear();
    ASSERT_TRUE(headless.press("OK"));
    EXPECT_EQ(heard, "");
    EXPECT_EQ(hearers(2, Moved, 50, 50), "");
    EXPECT_EQ(hearers(3, Began, 10, 10), "a");
}

TEST_F(Touch, AlertsShowInTurnAndReportTheirButton) {
    Dialogs& dialogs = headless.dialogs;
    std::vector<std::size_t> answers;
    const auto note = [&](std::size_t button) { answers.push_back(button); };
    Handle withdrawn = dialogs.ask({"First", "", {"Gone"}}, note);
    const Handle asked = dialogs.ask({"Second", "", {"OK", "Cancel"}}, note);
    dialogs.showAlert({"Third", "", {"Fine"}});
    dialogs.setActivityIndicator(true);
    // The first alert is still in front, and it has no such button.
    EXPECT_FALSE(headless.press("OK"));

    withdrawn.cancel();
    headless.step();
    EXPECT_EQ(dialogs.currentAlert()->title, "Second");
    EXPECT_TRUE(headless.press("Cancel"));
    EXPECT_TRUE(headless.press("Fine"));
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_EQ(dialogs.currentAlert(), nullptr);

    EXPECT_EQ(hearers(1, Began, 10, 10), "");
    dialogs.setActivityIndicator(false);
    EXPECT_EQ(hearers(2, Began, 10, 10), "*");
}

// As "id phase x" for each event of the next frame.
std::string takeFrame(TouchQueue& queue) {
    std::string text;
    for (const TouchEvent& event : queue.takeFrame()) {
        // The letters stand in the order of TouchPhase's values, so the two must change together.
        text += std::to_string(event.id) + "bmec"[static_cast<int>(event.phase)] + std::to_string(int(event.x)) + ' ';
    }
    return text;
}

TEST(TouchQueue, GivesEachFingerOneEventAFrameAtItsLatestPlace) {
    TouchQueue queue;
    queue.push({1, Moved, 1}); // a mouse that hovers
    queue.push({1, Began, 2});
    queue.push({2, Began, 50});
    for (int x = 3; x <= 20; ++x) {
        queue.push({1, Moved, double(x)});
        queue.push({2, Moved, 50.0 + x});
    }
    queue.push({1, Ended, 21});
    queue.cancelAll();
    queue.push({2, Ended, 99});
    // The starts come first, then eighteen moves shrunk to the last, then the ends. cancelAll
    // finds finger 2 alone still down and ends it at 70, so its later Ended at 99 is dropped.
    EXPECT_EQ(takeFrame(queue), "1b2 2b50 ");
    EXPECT_EQ(takeFrame(queue), "1m20 2m70 ");
    EXPECT_EQ(takeFrame(queue), "1e21 2c70 ");
    EXPECT_TRUE(queue.isEmpty());
}

} // namespace
} // namespace platform
