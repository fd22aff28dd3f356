/*
 * Fights the dragonfly through its three phases and checks its attack modes, its ram, its death
 * and the background driver that leads to the change of scene. The fixture waits until the boss is
 * open before it hits, since hits are meant for that state. The boss changes mode on its own while
 * frames run, so tests gather the modes seen or wait for one of them. The driver is a separate
 * object that listens for events, sends wall blocks and goes away with the scene.
 */
#include "lib/tarvel/bigenemy/dragonfly.hpp"
#include "tests/boss/encounter.hpp"

#include <set>

namespace ombrax::test {
namespace {

using enum Dragonfly::Mode;
using enum EnemyType;
using testing::UnorderedElementsAreArray;

struct DragonflyFight : Encounter {
    explicit DragonflyFight(Difficulty difficulty, bool isBoss = true)
        : Encounter(DRAGONFLY, difficulty, {-120, 50}, {.isBoss = isBoss}) {}

    Dragonfly& boss = body<Dragonfly>();

    void hitWhenOpen(double damage) {
        runUntil([this] { return boss.isOpen(); });
        boss.hitted(damage);
    }

    // The condition also does the gathering: it notes the mode each time it is asked and ends the
    // run once enough different ones were seen. If the run ends earlier, the returned set is
    // smaller and the caller's comparison fails.
    std::set<Dragonfly::Mode> modesUntil(std::size_t count) {
        std::set<Dragonfly::Mode> seen;
        runUntil([&] {
            seen.insert(boss.mode());
            return seen.size() == count;
        });
        return seen;
    }

    // Brings on the ram and lets it run until the eye is open again.
    void provokeRam() {
        // The hit is sized to leave exactly 120, which is low enough to bring on the ram.
        hitWhenOpen(boss.set.durability - 120);
        EXPECT_EQ(runUntil([this] { return boss.mode() == approach; }), 120);
        EXPECT_EQ(runUntil([this] { return boss.isOpen(); }), 51);
        // The ram ends beside the ship, which rests at (100, 120).
        EXPECT_LT(calcDistance(boss.position(), {100 + 45.5, 120 + 3}), 1);
    }
};

class DragonflyTest : public ByDifficulty {};
INSTANTIATE_TEST_SUITE_P(All, DragonflyTest, testing::ValuesIn(DIFFICULTIES));

TEST_P(DragonflyTest, IsFoughtThroughEveryModeToTheChangeOfScene) {
    DragonflyFight fight(GetParam());
    Dragonfly& boss = fight.boss;
    const auto driver = fight.spawn(ObjectAddEvent::ADD_TO_DUPLICATER, DRAGONFLY_BG, {});
    const double factor = pick(1.2, 1.6, 1.6, 1.8, 1.6);
    ASSERT_EQ(fight.parts.size(), 25U);

    fight.run(959);
    EXPECT_NEAR(boss.x, 320, 1);
    EXPECT_EQ(fight.runUntil([&] { return boss.mode() == machinegun; }), 1);
    EXPECT_THAT(fight.modesUntil(4), UnorderedElementsAreArray({machinegun, machinegun2, homing, wideshot}));
    // The first phase has 128 times the factor, so this leaves 110. In later phases that would
    // bring on the ram.
    boss.hitted(128 * factor - 110);
    EXPECT_TRUE(boss.isOpen()) << "the first phase has no ram";
    // One more than is left: the surplus is lost, and the next phase starts at its full 256 times
    // the factor.
    boss.hitted(111);
    EXPECT_DOUBLE_EQ(boss.set.durability, 256 * factor);
    EXPECT_EQ(fight.runUntil([&] { return boss.mode() != destroy_wait; }), 160);
    EXPECT_EQ(fight.runUntil([&] { return boss.isOpen(); }), 40);

    EXPECT_THAT(fight.modesUntil(5), UnorderedElementsAreArray({machinegun, machinegun2, homing, wideshot, search}));
    fight.provokeRam();
    // The ram replaces the 120 that were left with a value of its own.
    EXPECT_EQ(boss.set.durability, pick(50, 60, 80, 100, 80));
    EXPECT_EQ(fight.drawsIn([&] { boss.hitted(1); }), 0) << "no revenge while it rams";
    // After the hit of 1 at most 99 are left, so 100 ends the phase at each difficulty.
    boss.hitted(100);
    EXPECT_DOUBLE_EQ(boss.set.durability, 320 * factor);
    EXPECT_EQ(fight.posted(BULLET_1_RADIAL_DUPLICATER).size(), pick(0U, 0U, 2U, 2U, 2U));

    // Lets the change of phase pass first, so that its waiting mode is not gathered among the six.
    fight.run(200);
    EXPECT_TRUE(fight.modesUntil(6).contains(rolling));
    fight.provokeRam();
    boss.hitted(100);
    EXPECT_EQ(fight.scores.back(), 10000);
    EXPECT_EQ(fight.timesSent("BOSS_DESTROY_1"), 1);

    // Taken at the moment of death: no block may be sent between here and the change of scene.
    const int walls = fight.Game::timesSent("ObjectAddEvent.ADD_TO_WALL");
    EXPECT_EQ(fight.runUntil([&] { return fight.timesSent("STAGE3_CHANGE_SCENE_READY") == 1; }), 369);
    EXPECT_EQ(fight.timesSent("BANISH_BULLET"), 2);
    EXPECT_EQ(fight.Game::timesSent("ObjectAddEvent.ADD_TO_WALL"), walls);
    // From the fastest scroll to -8 by 0.05 a frame.
    EXPECT_NEAR(fight.runUntil([&] { return fight.timesSent("STAGE3_CHANGE_SCENE") > 0; }),
                pick(140, 136, 128, 116, 132), 1);
    fight.run();
    // The driver and the boss both leave with the change of scene, which must be announced once
    // and must not close the stage.
    EXPECT_FALSE(driver);
    EXPECT_EQ(fight.count(DRAGONFLY), 0);
    EXPECT_EQ(fight.timesSent("STAGE3_CHANGE_SCENE"), 1);
    EXPECT_EQ(fight.timesSent("STAGE_CLEAR_DISPLAY"), 0);
}

TEST_P(DragonflyTest, EachModeFiresItsShare) {
    struct Case {
        Dragonfly::Mode mode;
        EnemyType fires;
        int count;
    };
    for (const Case& c :
         {Case{homing, BULLET_HOMING_1, pick(4, 4, 8, 8, 8)}, Case{search, BULLET_SEARCH_1, pick(2, 3, 5, 8, 4)},
          Case{rolling, BULLET_ROLLING_1, 1}, Case{wideshot, BULLET_2_RADIAL_DUPLICATER, pick(2, 2, 3, 4, 3)}}) {
        DragonflyFight fight(GetParam());
        // The mode is set directly, so the count starts at once and does not depend on the order
        // the boss would choose.
        fight.boss.changeMode(c.mode);
        fight.run(180);
        EXPECT_EQ(std::ssize(fight.posted(c.fires)), c.count) << static_cast<int>(c.mode);
    }
    DragonflyFight fight(GetParam());
    fight.boss.changeMode(machinegun);
    fight.run(180);
    EXPECT_EQ(fight.Game::timesSent("ObjectAddEvent.ADD_TO_ENEMYGROUND"), 2 * pick(15, 20, 24, 30, 24));
}

TEST(Dragonfly, BanishingCanKillItAndOnlyABossAnnouncesItsDeath) {
    DragonflyFight fight(Difficulty::EASY, false);
    fight.hitWhenOpen(1000);
    fight.hitWhenOpen(1000);
    // The first two hits each end a phase. On easy the third has 320 * 1.2 = 384, so this leaves
    // 16, just what a banishing takes.
    fight.hitWhenOpen(384 - 16);
    fight.app.dispatcher.send(StatusEvent{StatusEvent::BANISH_BULLET});
    EXPECT_EQ(fight.scores.back(), 10000);
    fight.run(348);
    // The body and its parts all count as DRAGONFLY, 25 in all. The parts go first, and one object
    // stays a little longer.
    EXPECT_EQ(fight.count(DRAGONFLY), 25);
    fight.run(2);
    EXPECT_EQ(fight.count(DRAGONFLY), 1);
    fight.run(20);
    EXPECT_EQ(fight.count(DRAGONFLY), 0);
    EXPECT_EQ(fight.timesSent("BOSS_DESTROY_1") + fight.timesSent("STAGE3_CHANGE_SCENE_READY"), 0);
}

TEST(DragonflyBg, TakesItsTwoListenersWithIt) {
    DragonflyFight fight(Difficulty::NORMAL);
    const platform::Dispatcher& dispatcher = fight.app.dispatcher;
    const std::size_t before = dispatcher.listenerCount();
    const auto driver = fight.spawn(ObjectAddEvent::ADD_TO_DUPLICATER, DRAGONFLY_BG, {});
    EXPECT_EQ(dispatcher.listenerCount(), before + 2);
    fight.app.dispatcher.send(StatusEvent::STAGE3_CHANGE_SCENE_READY);
    // Waits for the driver to be destroyed, because its listeners have to go with it; one left
    // behind would be called for an object that no longer exists.
    fight.runUntil([&] { return !driver; }, 200);
    EXPECT_EQ(dispatcher.listenerCount(), before);
}

TEST(DragonflyBg, SendsBlocksEvenlySpacedAndClearOfTheShip) {
    DragonflyFight fight(Difficulty::INSANE);
    // The starting 0 gives the first block something to be compared with, so the first block may
    // not use lane 0 either.
    std::vector<double> lanes{0};
    std::vector<double> worldX;
    double scrolled = 0;
    // The scroll moves left with negative values, so subtracting them adds up the distance
    // travelled. A block's x plus that distance is its place in the world, whatever the speed was
    // when it was sent.
    const Handle onScroll =
        fight.app.dispatcher.listen(StatusEvent::STAGE3_SCROLL, [&](const StatusEvent& event) { scrolled -= event.x; });
    const Handle onWall = fight.app.dispatcher.listen(ObjectAddEvent::ADD_TO_WALL, [&](const ObjectAddEvent& event) {
        EXPECT_GE(fight.age, 850);
        // The lanes are 32 apart and 96 is left out: it would cover y 96 to 128, where the ship
        // rests at 120.
        EXPECT_THAT(event.y, testing::AnyOf(0, 32, 64, 128, 160, 192));
        EXPECT_NE(event.y, lanes.back());
        lanes.push_back(event.y);
        worldX.push_back(event.x + scrolled);
    });
    fight.spawn(ObjectAddEvent::ADD_TO_DUPLICATER, DRAGONFLY_BG, {});
    EXPECT_EQ(fight.runUntil([&] { return fight.timesSent("STAGE3_BG_FLUC_START") == 1; }), 200);
    fight.runUntil([&] { return worldX.size() == 30; });
    // Thirty blocks have 29 gaps of 128 between them.
    EXPECT_NEAR(worldX.back() - worldX.front(), 29 * 128, 1e-6);
}

} // namespace
} // namespace ombrax::test
