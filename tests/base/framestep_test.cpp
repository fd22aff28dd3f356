#include "tests/support/game.hpp"

namespace ombrax::test {
namespace {

TEST(FrameStep, TheShipShootsDownAFlyer) {
    Game game;
    game.arena();
    game.setShooting(true);
    const auto flyer = game.spawn(ObjectAddEvent::ADD_TO_ENEMY, EnemyType::ZAKO_SIN_1, {300, 120}, {.radius = 0});
    ASSERT_TRUE(game.stepUntil([&] { return !flyer; }, 30));
    EXPECT_EQ(game.status.score, 100);
}

} // namespace
} // namespace ombrax::test
