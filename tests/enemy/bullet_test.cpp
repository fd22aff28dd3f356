/*
 * Fires every kind of enemy bullet from a fixed muzzle and checks its launch, flight, hit box and
 * end against exact numbers. A bullet is mostly flown by rendering it alone, which leaves out
 * collisions and the rest of the game, and its last step is then turned into a speed and a
 * heading. Random launches are foretold with a copy of the game's random source, taken just before
 * the shot.
 */
#include "tests/support/game.hpp"

namespace ombrax::test {
namespace {

using enum EnemyType;
using enum Difficulty;
using Add = ObjectAddEvent;

// The point-blank test below measures from x 100, so this is 240 away, against a limit of 200 at
// most.
constexpr Point MUZZLE{340, 120}; // level with the ship, and beyond point-blank range on every difficulty
constexpr double NEAR = 1e-3;     // the game's pi is 3.14159

struct Range : Game {
    explicit Range(Difficulty difficulty = NORMAL) { arena(difficulty); }

    GameObject& fire(EnemyType type, Param&& param = {}, Point at = MUZZLE) {
        return *spawn(Add::ADD_TO_BULLET, type, at, param);
    }
};

// Returns the last frame's step.
Point fly(GameObject& bullet, int frames = 1, Scroll scroll = {}) {
    // Overwritten in each frame, so the result is the final step and not the whole way flown.
    Point before;
    for (int i = 0; i < frames; ++i) {
        before = bullet.position();
        bullet.render(scroll);
    }
    return bullet.position() - before;
}

double speedOf(Point step) {
    return std::hypot(step.x, step.y);
}

double headingOf(Point step) {
    // Brings the angle into one turn, so that -45 reads as 315.
    return mod(calcAngle({}, step), 360.0);
}

TEST(Bullets, EachKindDrawsFliesAndReactsByItsCard) {
    struct Case {
        EnemyType type;
        int draws;
        double reach;
        double firstStep; // on INSANE, where bs1 is 1.5 and bs2 is 1.8
        bool endsOnShip;
        bool endsOnWall;
        std::vector<SEType> sounds;
    };
    using enum SEType;
    const Case cases[]{
        {BULLET_1, 4, 2, 3, true, true, {}},
        {BULLET_2, 4, 4, 3, false, true, {EMEMY_SHOT_3}},
        {BULLET_3, 4, 4, 3, false, true, {EMEMY_SHOT_2}},
        {BULLET_4, 4, 25, 27, false, true, {EMEMY_SHOT_4}},
        {BULLET_5, 0, 20, 24, false, true, {}},
        {BULLET_6, 0, 10, 16, false, true, {}},
        {BULLET_7, 0, 6, 20, false, false, {}},
        {BULLET_8, 4, 4, 3, false, true, {EMEMY_SHOT_2}},
        {BULLET_9, 4, 8, 0.3, true, true, {EMEMY_SHOT_3}},
        {BULLET_BOMB_1, 0, 24, 0, false, false, {EMEMY_SHOT_2}},
        {BULLET_HOMING_1, 4, 5, 2.9, false, true, {EMEMY_SHOT_1}},
        {BULLET_HOMING_2, 4, 5, 5.9, false, true, {EMEMY_SHOT_1}},
        {BULLET_SEARCH_1, 4, 5, 3, false, false, {EMEMY_SHOT_1}},
        {BULLET_ROLLING_1, 5, 10, 0.75, false, false, {}},
    };
    Range range(INSANE);
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(ObjectType(c.type)));
        range.app.se.initialize();
        GameObject* bullet = nullptr;
        // The number of draws at launch is part of a kind's behaviour: one more or less would
        // change all later random numbers.
        EXPECT_EQ(range.drawsIn([&] { bullet = &range.fire(c.type, {.angle = 180}); }), c.draws);
        EXPECT_EQ(range.app.se.queue(), c.sounds);
        EXPECT_EQ(bullet->hit.placedAt({}), (Box{-c.reach, -c.reach, c.reach, c.reach}));
        // Fired at 180, the bullet flies left, hence the minus sign.
        EXPECT_NEAR(fly(*bullet).x, -c.firstStep, NEAR);
        EXPECT_EQ(range.drawsIn([&] { fly(*bullet, 20); }), 0);

        bullet->hitted(1);
        EXPECT_EQ(bullet->set.removed, c.endsOnShip);
        // The wall needs a bullet of its own, since the first may already have ended on the ship.
        GameObject& walled = range.fire(c.type);
        walled.hittedWall({});
        EXPECT_EQ(walled.set.removed, c.endsOnWall);
    }
    // These are totals over all fourteen kinds, so an effect added to any one of them shows up
    // here.
    EXPECT_EQ(range.count(EffectType::HIT_BOOST), 2);
    EXPECT_EQ(range.count(EffectType::HIT_BULLET_1), 2);
    EXPECT_EQ(range.count(EffectType::EXPLOSION_ZAKO_1), 1);

    // The ship has to survive the bullets still in flight. The moving ground carries out those
    // without a speed of their own, and both lists must be empty within 3000 frames.
    range.app.env.isNoDeath = true;
    range.scroll = {{-2, 0}};
    EXPECT_TRUE(
        range.stepUntil([&] { return range.field().ins_bullet.size() + range.field().ins_bulleth.size() == 0; }, 3000));
}

TEST(Bullets, TheLaunchAimsThenErrsAndLeavesItsResultInTheRecord) {
    Range range;
    for (int shot = 0; shot < 20; ++shot) {
        MathUtil twin = range.app.math;
        // Seen from (0, 220), the ship lies up and to the right at -45, which replaces the given
        // 90. The spread comes in thousandths, so an error of 5 makes the factor 0.005. The angle
        // has to be drawn before the speed, as at the launch.
        const double angle = -45 + twin.spread(1, 1000) * 0.005;
        // A negative error is cut to 0, so the error can make a shot faster than 2 but never
        // slower.
        const double speed = 2 + std::max(0.0, twin.spread(1, 1000) * 0.001);

        // A named record, because the launch writes the final angle and speed back into it.
        Param param{.aim_myship = true, .angle = 90, .angle_err = 5, .speed_err = 1};
        const Point step = fly(*range.spawn(Add::ADD_TO_BULLET, BULLET_2, {0, 220}, param));
        EXPECT_NEAR(*param.angle, angle, NEAR);
        EXPECT_NEAR(*param.speed, speed, NEAR);
        EXPECT_NEAR(headingOf(step), angle + 360, NEAR);
        // The record holds the speed before the difficulty's factor, which is 1.1 here.
        EXPECT_NEAR(speedOf(step), speed * 1.1, NEAR);
    }
}

TEST(Bullets, TheSmallShotIsCancelledAtPointBlankRangeButStillDraws) {
    for (const auto& [difficulty, limit] :
         {std::pair{EASY, 200.0}, {NORMAL, 160}, {HARD, 50}, {VERYHARD, 40}, {INSANE, 24}}) {
        Range range(difficulty);
        EXPECT_TRUE(range.fire(BULLET_1, {}, {100 + limit, 120}).hit.enabled);
        // Half a pixel inside the limit. On EASY a shot from 300 still counts and one from 299.5
        // is cancelled.
        const Point tooClose{99.5 + limit, 120};
        GameObject* close = nullptr;
        // A cancelled shot takes its four draws all the same, so the ship's distance does not
        // shift the random numbers that follow.
        EXPECT_EQ(range.drawsIn([&] { close = &range.fire(BULLET_1, {}, tooClose); }), 4);
        EXPECT_TRUE(close->set.removed && !close->hit.enabled && !close->isVisible) << limit;
    }
}

TEST(Bullets, OnlySomeAreCarriedByTheGround) {
    Range range;
    const Scroll scroll{{-1, 0.5}};
    // With no speed of its own, the bullet's whole step is what the ground gives it.
    EXPECT_EQ(fly(range.fire(BULLET_3, {.isScrolled = true, .speed = 0}), 1, scroll), scroll);
    EXPECT_EQ(fly(range.fire(BULLET_6, {.speed = 0}), 1, scroll), scroll);
    EXPECT_EQ(fly(range.fire(BULLET_BOMB_1), 1, scroll), scroll);
    EXPECT_EQ(fly(range.fire(BULLET_3, {.speed = 0}), 1, scroll), Point{});
    EXPECT_EQ(fly(range.fire(BULLET_5, {.speed = 0}), 1, scroll), Point{});
}

TEST(Bullets, ABeamSegmentGrowsToFullLengthWithoutShowingBehindItsGun) {
    for (const Difficulty difficulty : {EASY, INSANE}) {
        Range range(difficulty);
        for (const auto& [type, fullLength] : {std::pair{BULLET_4, 320}, {BULLET_5, 256}, {BULLET_6, 128}}) {
            SCOPED_TRACE(nameOf(ObjectType(type)));
            const double cover = type == BULLET_5 ? 30 : 0; // the spider's head
            GameObject& segment = range.fire(type, {.angle = 0});
            // The check runs before each flight, so the segment is also tested as it was spawned.
            // It flies to the right, which makes its left edge the rear one.
            for (int frame = 0; frame < 50; ++frame, fly(segment)) {
                EXPECT_GE(segment.x + segment.localBounds().l, MUZZLE.x - cover - NEAR);
            }
            EXPECT_NEAR(segment.width(), fullLength, NEAR);
        }
    }
}

TEST(Bullets, TheMineAndTheBombAreDangerousOnlyForTheirTime) {
    Range range(EASY);
    GameObject& mine = range.fire(BULLET_9);
    // For the bomb, speed is the wait before it goes off, with the fraction cut: 30.7 means frame
    // 30. It is then dangerous for 20 frames, up to 49.
    GameObject& bomb = range.fire(BULLET_BOMB_1, {.speed = 30.7});
    for (int frame = 1; frame <= 79; ++frame) {
        fly(mine);
        fly(bomb);
        EXPECT_EQ(mine.hit.enabled, frame < 60) << frame;
        EXPECT_EQ(mine.set.removed, frame == 79) << frame;
        EXPECT_EQ(bomb.hit.enabled, frame >= 30 && frame < 50) << frame;
        EXPECT_EQ(bomb.set.removed, frame >= 50) << frame;
        EXPECT_EQ(range.count(EffectType::EXPLOSION_BOMB_1), frame >= 30 ? 1 : 0) << frame;
    }
}

TEST(Bullets, TheRollingBarReachesAlongBothArmsWithProbes) {
    Range range;
    // Aiming costs one draw more than the five in the table above. This bar is never flown, so
    // both probes found below belong to the next one.
    EXPECT_EQ(range.drawsIn([&] { range.fire(BULLET_ROLLING_1, {.aim_myship = true}); }), 6);
    GameObject& bar = range.fire(BULLET_ROLLING_1, {.angle = 0, .distance = 150, .speed = 0, .vector = -1});
    fly(bar, 3);
    const auto probes = range.all(BULLET_7);
    ASSERT_EQ(probes.size(), 2U);
    EXPECT_NEAR(headingOf(fly(*probes[0], 3)), 88.4, NEAR);
    // The two headings are half a turn apart, one for each arm. After three renders a probe can
    // still hit, after a fourth it cannot.
    EXPECT_NEAR(headingOf(fly(*probes[1], 4)), 268.4, NEAR);
    EXPECT_TRUE(probes[0]->hit.enabled);
    EXPECT_FALSE(probes[1]->hit.enabled);

    for (const double x : {-100, -101}) {
        bar.x = x;
        bar.screenouted();
        EXPECT_EQ(bar.set.removed, x < -100);
    }
}

TEST(Bullets, HomingBulletsBrakeAndThenGatherSpeed) {
    Range range;
    GameObject& first = range.fire(BULLET_HOMING_1, {.angle = 90});
    EXPECT_NEAR(speedOf(fly(first, 30)), 0, NEAR);
    EXPECT_NEAR(first.x, 340, NEAR);
    // The steps shrink by 0.1 from 2.9 to 0 over 30 frames, and 30 * 2.9 / 2 = 43.5.
    EXPECT_NEAR(first.y, 120 + 43.5, NEAR);
    const Point homing = fly(first, 10);
    EXPECT_NEAR(speedOf(homing), 1, NEAR);
    // Ten frames at 0.8 degrees each turn it from 90 towards the ship, to 98.
    EXPECT_NEAR(headingOf(homing), 98, NEAR);

    // Flying away from a ship so distant that its bearing stays 180.
    range.status.myship_x = -1e9;
    GameObject& second = range.fire(BULLET_HOMING_2, {.angle = -1});
    const Point braked = fly(second, 44);
    EXPECT_NEAR(speedOf(braked), 1.6, NEAR);
    // From -1, which is 359, it turns 4 degrees a frame: 359 - 44 * 4 = 183. The next turn would
    // pass the ship's bearing and so stops at 180.
    EXPECT_NEAR(headingOf(braked), 183, NEAR);
    EXPECT_NEAR(headingOf(fly(second)), 180, NEAR);
    range.status.myship_y = 1e9;
    const Point darting = fly(second);
    EXPECT_NEAR(speedOf(darting), 1.6, NEAR);
    // Once it has faced the ship it turns by just 0.8 a frame, even though the bearing has jumped
    // by 45.
    EXPECT_NEAR(headingOf(darting), 179.2, NEAR);
}

TEST(Bullets, TheSearchBulletTurnsAtTheShipsColumn) {
    Range range;
    for (const auto& [y, firstTurn] : {std::pair{119.0, 165}, {121, 195}}) {
        // Five frames to pass 130, one to notice, fourteen to brake.
        GameObject& bullet = range.fire(BULLET_SEARCH_1, {.angle = 160}, {143, y});
        EXPECT_NEAR(fly(bullet, 20).x, -0.2, NEAR);
        // Six steps of 3 make 18. The fourteen braking steps from 2.8 down to 0.2 make 14 * 1.5 =
        // 21.
        EXPECT_NEAR(bullet.x, 143 - 18 - 21, NEAR);
        // A bullet just above the ship's height of 120 turns down, to 165, and one just below it
        // turns up, to 195.
        EXPECT_NEAR(headingOf(fly(bullet)), firstTurn, NEAR);
    }
}

TEST(Bullets, TailsStandOneFourSevenTenAndThirteenStepsBehind) {
    Range range;
    GameObject& bullet = range.fire(BULLET_SEARCH_1);
    // Twenty frames fill the thirteen steps of history that the last tail needs, and at x 280 the
    // bullet is still far from turning, so each step is 3.
    fly(bullet, 20);
    // The last child is the farthest tail, 39 behind; the walk back through its siblings ends at
    // 3.
    const Node* tail = bullet.lastChild();
    for (const int steps : {13, 10, 7, 4, 1}) {
        EXPECT_NEAR(tail->x, 3 * steps, NEAR);
        tail = tail->previousSibling();
    }
}

} // namespace
} // namespace ombrax::test
