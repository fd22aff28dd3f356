/*
 * Lets the BIG_CORE enemy fight alone in an encounter, at each difficulty, from its rise to its
 * leaving. The tests run to a known frame, then compare positions, the objects it posts, the
 * scores and the events it sends. Expected values that depend on the difficulty come from pick(),
 * in the order of the difficulties.
 */
#include "tests/boss/encounter.hpp"

namespace ombrax::test {
namespace {

using testing::ElementsAre;

using Bigcore = ByDifficulty;
INSTANTIATE_TEST_SUITE_P(Every, Bigcore, testing::ValuesIn(DIFFICULTIES));

TEST_P(Bigcore, RisesThenMovesAndFiresInTurn) {
    Encounter fight(EnemyType::BIG_CORE, GetParam(), {200, 260});
    const GameObject& body = *fight.parts[0];
    fight.scroll = {{-1, 0}};
    fight.run(141 + 121);
    EXPECT_THAT(body.position(), IsAt(321, 119));
    // The scroll moves the body by -1 a frame, so a part placed from the frame before is still 1
    // to the right.
    EXPECT_THAT(fight.core().position(), IsAt(320 + 2, 119)) << "parts trail by a frame";
    EXPECT_THAT(fight.parts[7]->position(), IsAt(321 - 40, 119 - 30)) << "walls do not";
    EXPECT_EQ(fight.drawsInFrame(), 1);
    fight.run();
    EXPECT_EQ(body.y, 119 + pick(1.5, 2.5, 3.5, 4.5, 5.5));

    fight.runUntil([&] { return !fight.posts.empty(); });
    ASSERT_EQ(fight.posts.size(), 4U);
    EXPECT_THAT(fight.posts[1].at, IsAt(321 - 40, body.y - 30));
    const double firedAt = body.y;
    EXPECT_NEAR(firedAt, 119 + 70, 11);
    EXPECT_EQ(fight.runUntil([&] { return body.y < firedAt; }), pick(55, 50, 45, 40, 35) + 2);
}

TEST_P(Bigcore, IsHurtFromItsOpeningAndLeavesAfterItsDeath) {
    Encounter fight(EnemyType::BIG_CORE, GetParam(), {200, 260}, {.isBoss = true});
    fight.run(449);
    // One frame before the opening even 99 does nothing, while 32 is enough to destroy the core
    // later.
    fight.core().hitted(99);
    fight.run();
    fight.posts.clear();
    fight.parts[2]->hitted(7);
    fight.parts[2]->hitted(1);
    EXPECT_EQ(std::ssize(fight.posted(EnemyType::BULLET_1)), pick(0, 0, 2, 4, 4));
    fight.run();
    fight.core().hitted(32);
    EXPECT_THAT(fight.scores, ElementsAre(0, 100, 100));
    EXPECT_EQ(fight.timesSent("BOSS_DESTROY_2"), 1);

    // Each drawsInFrame() runs a frame, so the loop covers 498 frames with the body still there.
    // The stage is closed in the frame after them.
    for (int frame = 1; frame < 499; ++frame) ASSERT_EQ(fight.drawsInFrame(), 4) << frame;
    EXPECT_EQ(fight.count(EnemyType::BIG_CORE), 1);
    EXPECT_EQ(fight.timesSent("BANISH_BULLET"), 2);
    EXPECT_EQ(fight.timesSent("STAGE_CLEAR_DISPLAY"), 0);
    fight.run();
    EXPECT_EQ(fight.timesSent("STAGE_CLEAR_DISPLAY"), 1);
}

TEST(BigcoreAsAnEnemy, LeavesWithoutClosingTheStage) {
    Encounter fight(EnemyType::BIG_CORE, Difficulty::NORMAL, {200, 260});
    fight.run(450);
    fight.core().hitted(32);
    EXPECT_EQ(fight.runUntil([&] { return fight.count(EnemyType::BIG_CORE) == 0; }), 500);
    // Counts cannot be negative, so a sum of 0 means that neither event was sent.
    EXPECT_EQ(fight.timesSent("BOSS_DESTROY_2") + fight.timesSent("STAGE_CLEAR_DISPLAY"), 0);
}

} // namespace
} // namespace ombrax::test
