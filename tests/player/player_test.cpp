/*
 * Plays short scenes with the ship, its two gunbits and their shots, and checks positions,
 * counters and sent events at exact frame numbers. Some tests step the whole field; others create
 * a volley directly and call render() or hitted() on its shots, without stepping the game. Where
 * an effect has a set length, the test looks at the frame before the change and at the change
 * itself.
 */
#include "tests/support/game.hpp"

namespace ombrax::test {
namespace {

using enum GunbitColor;

struct Player : testing::Test, Game {
    Player() { arena(); }

    void take(GunbitColor color) {
        app.dispatcher.send(StatusEvent{StatusEvent::GET_ITEM, static_cast<double>(color)});
    }
    [[nodiscard]] Point gunbit(std::size_t number) const { return field().ins_myships[number].body->position(); }
    Volley fire(WeaponType weapon, int index) {
        return app.classes.weapon(weapon).create(app.shell, {100, 100}, index);
    }
    // Moves one pixel a frame and ends at (130, 120), which leaves a path behind the ship.
    void sweepRight() {
        for (int move = 1; move <= 30; ++move) moveShip({100.0 + move, 120});
    }
};

void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

TEST_F(Player, AHitShieldsTheShipFor180Frames) {
    step();
    field().ship().hitted(1);
    step(179);
    EXPECT_FALSE(field().ship().hit.enabled);
    step();
    EXPECT_TRUE(field().ship().hit.enabled);
    EXPECT_EQ(field().ship().alpha, 1);
}

TEST_F(Player, ALostShipFallsFliesInAndClearsTheField) {
    moveShip({300, 50});
    status.myship_life = 0;
    field().ship().hitted(1);
    // Frame 100 takes the life and puts the ship back at its start, the gunbits being parked at x
    // -1000 until then. It is active 89 frames later, and the shield lasts another 150.
    step(99);
    EXPECT_EQ(status.myship_remain, 2);
    EXPECT_EQ(gunbit(1).x, -1000);
    step();
    EXPECT_EQ(status.myship_remain, 1);
    EXPECT_EQ(field().ship().position(), MYSHIP_START);
    step(88);
    EXPECT_TRUE(status.myship_isDead);
    step();
    EXPECT_TRUE(status.myship_isActive);
    EXPECT_EQ(timesSent("StatusEvent.BANISH_BULLET"), 1);
    EXPECT_EQ(gunbit(2), MYSHIP_START);
    step(149);
    EXPECT_FALSE(field().ship().hit.enabled);
    step();
    EXPECT_TRUE(field().ship().hit.enabled);
}

TEST_F(Player, EachColourSettlesInItsOwnPlace) {
    sweepRight();
    struct Case {
        GunbitColor color;
        bool isBoost;
        Point first, second;
    };
    // Seen from the ship at (130, 120), blue trails by 13 and 27, red stands 28 above and below,
    // yellow 16 behind and 16 to either side, and its boost 48 ahead and 20 to either side. Blue
    // keeps its distance while the ship rests for 120 frames, so its path is counted in moves and
    // not in time.
    for (const Case& c : {Case{BLUE, false, {117, 120}, {103, 120}}, Case{RED, false, {130, 92}, {130, 148}},
                          Case{YELLOW, false, {114, 104}, {114, 136}}, Case{YELLOW, true, {178, 100}, {178, 140}}}) {
        take(c.color);
        if (c.isBoost) status.onBoost();
        step(120);
        expectNear(gunbit(1), c.first);
        expectNear(gunbit(2), c.second);
    }
}

TEST_F(Player, GreensCircleDriftsForwardDuringABoost) {
    const auto centre = [this] { return Point{(gunbit(1).x + gunbit(2).x) / 2, (gunbit(1).y + gunbit(2).y) / 2}; };
    take(GREEN);
    step(120);
    expectNear(centre(), MYSHIP_START);
    status.onBoost();
    step(100);
    // The target goes 0.5 in the first frame and 2 in each of the other 99, to 298.5; less 9 * 2
    // for the lag, the centre is at 280.5.
    expectNear(centre(), {100 + 0.5 + 99 * 2 - 18, 120}); // easing by a tenth trails by nine steps
}

TEST_F(Player, VolleysKeepTheirCadenceAndTheirLimit) {
    setShooting(true);
    const auto alive = [this](std::size_t shooter) { return field().ins_myships[shooter].shots.size(); };
    // This takes frame 1. Starting far to the left keeps the early shots in flight at frame 27, so
    // that the 8 counted there are the limit and not a remainder.
    moveShip({10, 120});
    EXPECT_EQ(alive(0), 0);
    step(7); // frame 8
    EXPECT_EQ(alive(0), 3);
    EXPECT_EQ(alive(1), 2);
    step(19); // frame 27: nothing has left the field yet
    EXPECT_EQ(alive(0), 8);
}

TEST_F(Player, ShotsFlyAsTheirWeaponSays) {
    struct Case {
        WeaponType weapon;
        int index;
        std::vector<Point> afterOneFrame;
        double power;
    };
    using enum WeaponType;
    for (const Case& c : std::vector<Case>{{MY_SHOT, 1, {{124, 100}}, 1.2},
                                           {RED_SHOT, 2, {{124, 100}}, 1.3},
                                           {RED_BOOST, 2, {{132, 100}}, 1.8},
                                           {GREEN_SHOT, 2, {{100, 100}}, 0.5},
                                           {YELLOW_SHOT, 2, {{122, 95.6}, {119.8, 91.2}}, 1},
                                           {YELLOW_BOOST, 3, {{132, 104}, {122, 116}, {110, 122}}, 1}}) {
        SCOPED_TRACE(recordOf(c.weapon).name);
        const Volley volley = fire(c.weapon, c.index);
        ASSERT_EQ(volley.size(), c.afterOneFrame.size());
        for (std::size_t i = 0; i < volley.size(); ++i) {
            volley[i]->render({}, true);
            expectNear(volley[i]->position(), c.afterOneFrame[i]);
            EXPECT_EQ(volley[i]->set.power, c.power);
        }
    }
    // Six volleys leave a single sound in the queue.
    EXPECT_EQ(app.se.queue(), std::vector{SEType::NORMAL_SHOT});
}

TEST_F(Player, RedFiresBackAlongTheShipsPath) {
    sweepRight();
    // A new shot already stands a step of 12 from the firing point, to the left here because the
    // ship moved right. The boost steps 16 but leaves dbX as the plain shot set it; -16 / 4 would
    // be -4.
    expectNear(fire(WeaponType::RED_SHOT, 2)[0]->position(), {88, 100});
    EXPECT_EQ(status.setting_red.dbX, -12.0 / 4);
    expectNear(fire(WeaponType::RED_BOOST, 2)[0]->position(), {84, 100});
    EXPECT_EQ(status.setting_red.dbX, -12.0 / 4);
}

TEST_F(Player, ABeamGrowsIsReleasedAndPaysForToughTargets) {
    const Volley volley = fire(WeaponType::MY_BOOST, 1);
    ShotObject& beam = *volley[0];
    for (int frame = 1; frame <= 61; ++frame) beam.render({50, 70}, true);
    EXPECT_EQ(beam.hit.r, 968);
    EXPECT_EQ(beam.position(), (Point{66, 70}));
    beam.hitted(1);
    // The hit of 1 costs nothing, while those of 1.5 come to 32 each off the reach: 968 - 29 * 32
    // = 40. The thirtieth removes the beam.
    for (int hit = 1; hit <= 29; ++hit) beam.hitted(1.5);
    EXPECT_EQ(beam.hit.r, 40);
    EXPECT_FALSE(beam.set.removed);
    beam.hitted(1.5);
    EXPECT_TRUE(beam.set.removed);
}

TEST_F(Player, AGreenBurstOutlastsWeakTargetsForElevenFrames) {
    const Volley volley = fire(WeaponType::GREEN_BOOST, 2);
    ShotObject& burst = *volley[0];
    // None of the three hits removes the burst at once; it goes in the eleventh frame after them.
    for (const double target : {0.5, 1.0, 10.0}) burst.hitted(target);
    EXPECT_EQ(timesSent("StatusEvent.GREENBOOST_HIT"), 2);
    for (int frame = 1; frame <= 10; ++frame) burst.render({}, true);
    EXPECT_FALSE(burst.set.removed);
    burst.render({}, true);
    EXPECT_TRUE(burst.set.removed);
}

TEST_F(Player, AnItemDrawsOnlyWhenItsColourIsOpenAndEndsABoost) {
    const auto drop = [this](Param&& param) {
        return drawsIn([&] { spawn(ObjectAddEvent::ADD_TO_ITEM, ItemType::CAPSULE_RED, {500, -9}, param); });
    };
    EXPECT_EQ(drop({}), 1);
    EXPECT_EQ(drop({.type = 4}), 0);
    GameObject& item = *all(ItemType::CAPSULE_RED).back();
    // Spawned at (500, -9), the item has been brought back inside the field.
    EXPECT_EQ(item.position(), (Point{395, 5}));
    status.onBoost();
    item.hitted(1);
    // The plain shot, and not YELLOW_BOOST, shows that taking the item has ended the boost.
    EXPECT_EQ(status.type_gunbitshot, WeaponType::YELLOW_SHOT);
    EXPECT_EQ(status.score_rate, 1005);
    EXPECT_EQ(status.score, 1000);
}

} // namespace
} // namespace ombrax::test
