/*
 * Checks what the spider fires in each mode, which modes each phase has, and how its body turns,
 * steps and draws; the last test tries its ring of walls without the boss. The fixture can break
 * phases on construction, so that a test starts in the phase it needs. From there watch plays one
 * whole spell of a mode and leaves its posts, while age stands at the spell's end and the boss is
 * already in the mode that follows.
 */
#include "lib/tarvel/bigenemy/spider.hpp"
#include "tests/boss/encounter.hpp"

#include <set>

namespace ombrax::test {
namespace {

using Mode = Spider::Mode;
using testing::UnorderedElementsAre;

struct SpiderFight : Encounter {
    explicit SpiderFight(Difficulty difficulty = Difficulty::NORMAL, int phase = 1)
        : Encounter(EnemyType::SPIDER, difficulty) {
        // The boss reference is set before this body runs. Each pass waits for an opening, since a
        // closed core takes no damage, and breaks one phase.
        while (boss.phase() < phase) {
            runUntil([&] { return boss.isOpen(); });
            core().hitted(999);
        }
    }

    Spider& boss = body<Spider>();

    // Runs through the next spell of the mode, leaving only its posts. Returns the age at which it was entered.
    int watch(Mode mode) {
        // Leaves a spell that is already under way, so that the one watched is seen from its entry
        // and the age returned is its true start.
        runUntil([&] { return boss.mode() != mode; });
        runUntil([&] { return boss.mode() == mode; });
        posts.clear();
        const int start = age;
        runUntil([&] { return boss.mode() != mode; });
        return start;
    }
};

using SpiderModes = ByDifficulty;
INSTANTIATE_TEST_SUITE_P(Every, SpiderModes, testing::ValuesIn(DIFFICULTIES));

TEST_P(SpiderModes, FirstPhaseShootsAndBreeds) {
    SpiderFight fight(GetParam());
    // Counts the multiples of the interval from 20 to 120 frames after the start. With a start of
    // 600 and an interval of 50 it gives 14 - 12 = 2, for ages 650 and 700.
    const auto volleys = [](int start, int interval) { return (start + 120) / interval - (start + 19) / interval; };
    const auto postedIn = [&](int start, EnemyType type, double angle_err) {
        return std::ranges::count_if(fight.posted(type), [&](const Encounter::Post& post) {
            return post.age <= start + 180 && post.param.angle_err == angle_err;
        });
    };

    int start = fight.watch(Mode::homing);
    EXPECT_EQ(postedIn(start, EnemyType::BULLET_HOMING_1, 30), 2 * volleys(start, pick(60, 50, 40, 15, 40)));

    start = fight.watch(Mode::more_spider);
    EXPECT_EQ(postedIn(start, EnemyType::ZAKO_SPIDER_1, 100), 2 * volleys(start, pick(80, 60, 30, 25, 30)));
    EXPECT_EQ(fight.boss.mode(), Mode::wait);

    fight.watch(Mode::radius_bullet);
    const auto fans = fight.posted(EnemyType::BULLET_2_RADIAL_DUPLICATER);
    // The margin of 2.5 tells this mode's fan from other posts of the same type.
    const auto fan = std::ranges::find(fans, 2.5, [](const auto& post) { return post.param.angle_margin; });
    ASSERT_NE(fan, fans.end());
    EXPECT_EQ(fan->age % pick(60, 60, 60, 40, 60), 0);
    EXPECT_EQ(fan->param.num, pick(6, 12, 18, 24, 18));
}

TEST_P(SpiderModes, BombRowsCrossTheFieldAndEndInAFan) {
    SpiderFight fight(GetParam(), 2);
    const int start = fight.watch(Mode::bomb);
    // The division rounds down, so the comparison below fails unless the spell lasted a whole
    // number of rows of 60 frames.
    const int rows = (fight.age - start) / 60;
    EXPECT_EQ(fight.age - start, 60 * rows);
    EXPECT_GE(rows, 2);
    EXPECT_LE(rows, pick(2, 3, 4, 5, 4));
    EXPECT_EQ(fight.boss.mode(), Mode::radius_bullet);

    const auto bombs = fight.posted(EnemyType::BULLET_BOMB_1);
    ASSERT_EQ(std::ssize(bombs), 13 * rows);
    EXPECT_GT(bombs[0].at.x, 180);
    EXPECT_LT(bombs[12].at.x, 20);
    for (std::size_t i = 1; i < 13; ++i) {
        // On normal the speeds climb from 30 by 3 a bomb to 66 at the thirteenth; on insane the
        // whole row shares 30.
        EXPECT_EQ(bombs[i].param.speed, 30 + pick(5, 3, 1, 0, 1) * i);
        EXPECT_LT(bombs[i].at.x, bombs[i - 1].at.x);
        EXPECT_NEAR(bombs[i].at.y, 120, 6) << "a row is one straight line through a ship that keeps still";
    }
}

TEST_P(SpiderModes, LaserSweepsAcrossTheShipAndEndsInHoming) {
    SpiderFight fight(GetParam(), 3);
    const int start = fight.watch(Mode::deathlaser);
    EXPECT_EQ(fight.age - start, 221);
    EXPECT_EQ(fight.boss.mode(), Mode::homing);
    const auto beam = fight.posted(EnemyType::BULLET_5);
    ASSERT_GE(beam.size(), 80U);
    EXPECT_GE(beam.front().age - start, 61);
    // The product is negative when the two angles lie on opposite sides of 180, which shows that
    // the beam has crossed it between the first post and the eightieth.
    EXPECT_LT((*beam[0].param.angle - 180) * (*beam[79].param.angle - 180), 0);
    // The two posts are 50 apart, so on normal, where the angle differs by 50, the beam turns by 1
    // degree a post on average.
    EXPECT_NEAR(std::abs(*beam[70].param.angle - *beam[20].param.angle), pick(20, 50, 60, 70, 60), 0.01);
}

TEST(Spider, EachPhaseHasItsOwnModes) {
    const auto modesOf = [](int phase) {
        SpiderFight fight(Difficulty::EASY, phase);
        std::set<Mode> seen;
        // The first 600 frames are left out, and with them the walk in, so that its mode is not
        // counted.
        for (fight.run(600); fight.age < 14000; fight.run()) seen.insert(fight.boss.mode());
        return seen;
    };
    using enum Spider::Mode;
    EXPECT_THAT(modesOf(1), UnorderedElementsAre(wait, homing, radius_bullet, more_spider));
    EXPECT_THAT(modesOf(2), UnorderedElementsAre(wait, homing, radius_bullet, more_spider, bomb));
}

TEST(Spider, DrawsForAStepOnlyWhileItsLegsStandSquare) {
    SpiderFight fight(Difficulty::EASY);
    // 258 frames to x 320, and on to the end of the fifth 52-frame loop of the legs.
    EXPECT_EQ(fight.runUntil([&] { return fight.boss.mode() == Mode::wait; }), 260);
    EXPECT_EQ(fight.drawsInFrame(), 1);
    fight.moveShip({200, 40});
    fight.run(160);
    ASSERT_EQ(fight.boss.mode(), Mode::wait);
    ASSERT_GT(fight.boss.turn(), 25);
    fight.field().banishBullets(false);
    EXPECT_EQ(fight.drawsInFrame(), 0);
    // Worked out before the step, because the part trails the body by a frame: 40 along the turn
    // from where the body was, less 30 each way.
    const Point behind = fight.boss.position() + calcMovement(fight.boss.turn(), 40);
    fight.run();
    EXPECT_THAT(fight.parts[2]->position(), IsAt(behind.x - 30, behind.y - 30));
}

TEST(Spider, TurnsTheShortWayWhenTheShipPassesBehindIt) {
    SpiderFight fight;
    fight.moveShip({390, 110});
    fight.run(700);
    ASSERT_GT(fight.boss.turn(), 160);
    fight.moveShip({390, 140});
    for (int i = 0; i < 100; ++i) {
        fight.run();
        // Going from above 160 to below 0 the long way would pass through small angles and fail
        // here; the short way crosses 180.
        ASSERT_GT(std::abs(fight.boss.turn()), 160);
    }
    EXPECT_LT(fight.boss.turn(), 0);
}

TEST(SpiderArena, WallsRideTheRingAsItTurnsAndScrolls) {
    Encounter arena(EnemyType::SPIDER_BG, Difficulty::NORMAL, {585, 125});
    ASSERT_EQ(arena.field().ins_background.size(), 2);
    ASSERT_EQ(arena.field().ins_wall.size(), 8);
    arena.scroll = {{-2, 0}};
    arena.run(265); // the first wall has turned from 53 degrees to 0, and the third from 143 to 90
    // The centre has scrolled 2 * 265 = 530 to the left, from 585 to 55. The walls sit 166.5 from
    // it, less 22 each way, so the first is at (199.5, 103).
    EXPECT_THAT(arena.parts[1]->position(), IsAt(55, 125));
    EXPECT_THAT(arena.parts[2]->position(), IsAt(55 + 166.5 - 22, 125 - 22));
    EXPECT_THAT(arena.parts[4]->position(), IsAt(55 - 22, 125 + 166.5 - 22));
    arena.run(200);
    // By now the centre is at -345, well off the field, and the 2 backgrounds and 8 walls are
    // still there.
    EXPECT_EQ(arena.count(EnemyType::SPIDER_BG), 10) << "the sweep takes none of it";
}

} // namespace
} // namespace ombrax::test
