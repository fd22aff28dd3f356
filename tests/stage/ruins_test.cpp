/*
 * Plays the opening of the third stage's short form and checks that the warning sign comes early
 * enough and at the right height.
 */
#include "lib/tarvel/base/hittest.hpp"
#include "tests/support/game.hpp"

namespace ombrax {
namespace {

class Ruins : public testing::Test, protected test::Game {};

TEST_F(Ruins, MarkTheDragonflysLaneWellBeforeItCanHurt) {
    // The title screen is reached first; the stage list is then cut to one entry before play
    // starts.
    ASSERT_TRUE(reach(ContentType::TITLE, 2000));
    app.env.stageData = {app.env.stageData.at(2)};
    app.env.isShortStage = true;
    app.switcher.show(ContentType::GAMEPLAY);
    ASSERT_TRUE(stepUntil([this] { return count(EffectType::ALERT) > 0; }, 400));
    const Point sign = all(EffectType::ALERT).front()->position();
    const int warned = controller().frames();
    const auto body = [this] { return placedBox(*all(EnemyType::DRAGONFLY).front()); };
    // The count is tested first because body needs a dragonfly to exist.
    ASSERT_TRUE(stepUntil([&] { return count(EnemyType::DRAGONFLY) > 0 && body().r > 0; }, 1000));
    EXPECT_GT(controller().frames() - warned, 180);
    EXPECT_TRUE(body().contains({0, sign.y}));
    EXPECT_LT(body().b, MYSHIP_START.y - 15);
}

} // namespace
} // namespace ombrax
