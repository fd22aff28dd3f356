/*
 * Follows the scorpion through its arrival, the firing windows of its modes, its sting's strike
 * and its walk back, and checks the motion table without a fight. The long test reads the mode
 * before and after each step, because a step can change it, and counts the frames of the current
 * mode itself. The shorter tests use awaitStartOf to begin at a mode's entry, so that their frame
 * counts run from there.
 */
#include "lib/tarvel/bigenemy/scorpion.hpp"
#include "lib/tarvel/bigenemy/scorpion_tl.hpp"
#include "tests/boss/encounter.hpp"

#include <set>

namespace ombrax::test {
namespace {

using Mode = Scorpion::Mode;

struct ScorpionFight : Encounter {
    explicit ScorpionFight(Difficulty difficulty = Difficulty::NORMAL) : Encounter(EnemyType::SCORPION, difficulty) {}

    Scorpion& boss = body<Scorpion>();
    GameObject& sting = *parts[11];

    void awaitStartOf(Mode mode) {
        // Leaves the mode first if the boss is already in it; otherwise the second wait would end
        // at once, somewhere in the middle of a spell.
        runUntil([&] { return boss.mode() != mode; });
        runUntil([&] { return boss.mode() == mode; });
    }
};

TEST(Scorpion, DropsOntoTheGroundAndWalksHome) {
    ScorpionFight fight;
    fight.scroll = {{0, 3}};
    EXPECT_THAT(fight.boss.position(), IsAt(310, 0));
    EXPECT_EQ(fight.runUntil([&] { return fight.boss.y == 230; }), 48);
    fight.run(2);
    EXPECT_EQ(fight.timesSent("SCREEN_SHAKE"), 1);
    EXPECT_EQ(fight.posted(EffectType::DUST_1).size(), 16U);
    fight.run(260);
    EXPECT_THAT(fight.boss.position(), IsAt(320, 230));
    EXPECT_THAT(fight.parts[12]->position(), IsAt(319 - 75, 185)) << "the walls trail by a frame";
    EXPECT_TRUE(fight.posted(EnemyType::BULLET_3).empty());
}

using ScorpionModes = ByDifficulty;
INSTANTIATE_TEST_SUITE_P(Every, ScorpionModes, testing::ValuesIn(DIFFICULTIES));

TEST_P(ScorpionModes, EachFiresItsOwnInItsWindow) {
    struct Attack {
        EnemyType type;
        Mode mode;
        int first, last, interval;
    };
    const std::array attacks{Attack{EnemyType::BULLET_HOMING_1, Mode::jump, 20, 120, pick(50, 30, 24, 14, 24)},
                             Attack{EnemyType::ZAKO_ROCK_1, Mode::angly, 30, 270, pick(8, 6, 5, 3, 5)}};
    const int burstInterval = pick(60, 40, 30, 20, 30);
    const int stingInterval = pick(80, 60, 30, 20, 30);

    ScorpionFight fight(GetParam());
    std::set<Mode> seen;
    // Runs for at least 9000 frames, and on to 40000 at most while any of the eight modes has yet
    // to be seen.
    for (int modeFrame = 1; fight.age < 9000 || (seen.size() < 8 && fight.age < 40000); ++modeFrame) {
        const Mode mode = fight.boss.mode();
        const double vertical = fight.boss.y;
        seen.insert(mode);
        fight.posts.clear();
        fight.run();
        const Mode next = fight.boss.mode();
        const auto fired = [&](EnemyType type) { return !fight.posted(type).empty(); };
        // Shots keep to the age of the fight, not to the mode's own frames: on normal, a jump
        // fires at ages divisible by 30 that fall within its frames 20 to 120.
        const auto isDue = [&](int interval) { return fight.age % interval == 0; };

        // A mode can follow itself, which shows only in its length.
        const int length = mode == Mode::jump ? 190 : mode == Mode::angly ? 309 : 0;
        for (const Attack& attack : attacks) {
            const bool isInWindow = mode == attack.mode && modeFrame >= attack.first && modeFrame <= attack.last;
            ASSERT_EQ(fired(attack.type), isInWindow && isDue(attack.interval)) << fight.age;
        }
        // Checked one way: a burst may come just here, but a due frame without one does not fail.
        if (fired(EnemyType::BULLET_2_RADIAL_DUPLICATER)) {
            ASSERT_TRUE(mode == Mode::walk_back && modeFrame >= 60 && isDue(burstInterval) && fight.age >= 600);
        }
        const bool isTailBusy = next == Mode::jump || next == Mode::angly || next == Mode::charge;
        if (mode != Mode::charge) {
            ASSERT_EQ(fired(EnemyType::BULLET_3), fight.age >= 600 && !isTailBusy && isDue(stingInterval));
        }
        if (next != mode && mode != Mode::arrival) {
            ASSERT_EQ(vertical, 230);
        }
        // A jump restarts the count after 190 frames and an angly after 309, so a mode that
        // follows itself gets a fresh window. The loop's increment makes the next frame 1.
        if (next != mode || modeFrame == length) modeFrame = 0;
    }
    EXPECT_EQ(seen.size(), 8U);
}

TEST(Scorpion, StrikesBeyondWhereTheShipWasWhenItStoppedAiming) {
    ScorpionFight fight;
    fight.awaitStartOf(Mode::charge);
    fight.run(99);
    // The ship moves with 80 frames of the charge to go, and the sting still comes down near y
    // 120, not at the new height of 30.
    fight.moveShip({100, 30});
    EXPECT_EQ(fight.runUntil([&] { return fight.boss.mode() != Mode::charge; }), 80);
    EXPECT_NEAR(fight.sting.x, 70, 3);
    EXPECT_NEAR(fight.sting.y, 120, 1);
}

TEST(Scorpion, OnlyWalksBackWhenTheScrollHasCarriedItTooFar) {
    ScorpionFight fight;
    fight.awaitStartOf(Mode::charge);
    fight.scroll = {{-0.7, 0}};
    // By the test above a charge lasts 99 + 80 = 179 frames, so the next mode has just been chosen
    // here, after a scroll of 126 to the left.
    fight.run(180);
    ASSERT_LT(fight.boss.x, 230);
    EXPECT_EQ(fight.boss.mode(), Mode::walk_back);
}

// A shot is tested every 32 units at most, and meets a wall before the core if it overlaps both.
TEST(Scorpion, CoreStandsClearOfItsWallsInEveryLivingPose) {
    const MotionTable& table = scorpion_tl();
    for (int frame = 1; frame < table.frameOf("death"); ++frame) {
        const Pose& core = table.pose(table.partOf("core_mc"), frame);
        // Poses are halved to reach the field's scale, so the core may be at y -152 at the lowest
        // and x -84 at the furthest right.
        EXPECT_LE(core.y / 2 + 16, -60) << frame;
        EXPECT_LE(core.x / 2 - 10 + 32, -20) << frame;
    }
}

} // namespace
} // namespace ombrax::test
