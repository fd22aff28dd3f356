/*
 * Drives a controller, a touch listener and a power gauge against the headless game, and checks
 * what they do to the field, the status and the events heard. Each test gets the arena from the
 * fixture's constructor, makes the object under test on app.shell itself, and then works it
 * through the dispatcher, host touches or frames.
 */
#include "lib/tarvel/base/controller_closure.hpp"
#include "lib/tarvel/base/display/powerguage.hpp"
#include "lib/tarvel/base/ui/flickui_20121221.hpp"
#include "lib/tarvel/event/myshipevent.hpp"
#include "tests/support/game.hpp"

namespace ombrax::test {
namespace {

// The arena's stages are known, and no screen is shown.
struct EarlierCore : testing::Test, Game {
    EarlierCore() {
        arena();
        app.switcher.close();
    }
};

TEST_F(EarlierCore, TheControllerRunsTwelveStepsAFrameAndGoesByStageId) {
    const auto earlier = controller_closure::create(app.shell, "arena2");
    const auto enemy = [&] { return earlier->field().ins_enemy.size(); };
    app.shell.post(ObjectAddEvent::ADD_TO_ENEMY, EnemyType::ZAKO_SIN_1, {300, 50});
    (*earlier->field().ins_enemy.firstToLast()).hit.enabled = false;
    // The one enemy goes although its hit was switched off just before, so the field is empty for
    // the frames that follow.
    app.dispatcher.send(StatusEvent::BANISH_BULLET);
    EXPECT_EQ(enemy(), 0);

    // Eleven steps of twelve frames make the 132 expected below.
    step(11);
    EXPECT_EQ(earlier->frames(), 132);
    EXPECT_EQ(app.replay.datas().stages.at(2).randomcheck.size(), 2U);
    app.dispatcher.send(StatusEvent::STAGE_CLEAR);
    EXPECT_EQ(status.stage_id, 3);
}

TEST_F(EarlierCore, OnlyTheFirstFingerSteersAndByAnyStep) {
    FlickUI20121221 touch(app.shell);
    touch.start();
    std::vector<double> steps;
    const Handle heard =
        app.dispatcher.listen(MyShipEvent::PLAYER_MOVE, [&](const MyShipEvent& e) { steps.push_back(e.x); });
    // Two moves are heard, 0 and 300, the latter being finger 1's way from 10 to 310 in one step.
    // Finger 2's step of 10, from 50 to 60, must not appear between them.
    host.touch({1, TouchPhase::Began, 10, 100});
    host.touch({2, TouchPhase::Began, 50, 100});
    host.touch({2, TouchPhase::Moved, 60, 100});
    host.touch({1, TouchPhase::Moved, 310, 100});
    EXPECT_EQ(steps, (std::vector<double>{0, 300}));
}

TEST_F(EarlierCore, ThePowerGaugeHidesSpentSlots) {
    status.myweapon_list.assign(7, WeaponType::MY_SHOT);
    status.myweapon_limit = {1, 1, 1, 1, 1, 1, 0};
    status.myguage_highlight = 2;
    PowerGuage gauge(app.shell);
    host.display.stage.insert(gauge);
    app.dispatcher.send(StatusEvent::GETED_ITEM);
    EXPECT_EQ(gauge.lastChild()->contentBounds().l, 8 + 65);
    EXPECT_TRUE(host.press("!"));
    // The "!" can be pressed before this event and no longer after it, and the last child is
    // hidden as well.
    app.dispatcher.send(StatusEvent::CHANGE_GUAGE_STATUS);
    EXPECT_FALSE(host.press("!"));
    EXPECT_FALSE(gauge.lastChild()->isVisible);
}

} // namespace
} // namespace ombrax::test
