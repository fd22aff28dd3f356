/*
 * Drives spawned bursts and formations by hand, one render() a frame, without stepping the Game
 * around them. A burst empties itself in its first render and is removed. A formation releases its
 * members on a fixed beat and lives on to keep count: kills and escapes come back to it as a
 * DuplicaterEvent, DESTROY or MISSING, marked with a group id. The tests also send such events
 * themselves, to pin which ids a group listens to and when it ends.
 */
#include "lib/tarvel/event/duplicaterevent.hpp"
#include "tests/support/game.hpp"

namespace ombrax::test {
namespace {

using enum EnemyType;
constexpr auto ADD = ObjectAddEvent::ADD_TO_DUPLICATER;

TEST(Bursts, ReleaseTheirBulletsInOrderAtOneSpeed) {
    struct Case {
        EnemyType burst;
        Param param;
        EnemyType bullet;
        std::vector<double> angles;
    };
    // A circle starts one step of 360 / num round and ends at 360. A fan is centred on its angle,
    // 180 by default: two bullets with a margin of 15 lie 7.5 either side of 90. When aimed, the
    // direction to the ship, 180 here, replaces the given angle 0.
    const Case cases[]{
        {BULLET_1_CIRCLE_DUPLICATER, {.num = 4, .speed = 3}, BULLET_1, {90, 180, 270, 360}},
        {BULLET_2_CIRCLE_DUPLICATER, {.num = 3}, BULLET_2, {120, 240, 360}},
        {BULLET_1_RADIAL_DUPLICATER, {}, BULLET_1, {140, 160, 180, 200, 220}},
        {BULLET_2_RADIAL_DUPLICATER, {.angle = 90, .angle_margin = 15, .num = 2}, BULLET_2, {82.5, 97.5}},
        {BULLET_8_RADIAL_DUPLICATER, {.aim_myship = true, .angle = 0, .num = 3, .speed = 4}, BULLET_8, {160, 180, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(ObjectType(c.burst)));
        Game game;
        game.arena(Difficulty::EASY);
        const auto burst = game.spawn(ADD, c.burst, {340, 120}, Param(c.param));
        game.status.myship_y = 0; // an aimed fan has taken its aim already
        // Each bullet costs four draws, even though no case asks for an error.
        EXPECT_EQ(game.drawsIn([&] { burst->render({}); }), 4 * std::ssize(c.angles));
        EXPECT_TRUE(burst->set.removed);

        const auto bullets = game.all(c.bullet);
        ASSERT_EQ(bullets.size(), c.angles.size());
        for (std::size_t i = 0; i < bullets.size(); ++i) {
            // One frame moves a bullet by one step of its speed, 2 units unless the case sets
            // another.
            bullets[i]->render({});
            const Point expected = Point{340, 120} + calcMovement(c.angles[i], c.param.speed.value_or(2));
            EXPECT_LT(calcDistance(bullets[i]->position(), expected), 1e-3) << i;
        }
    }
}

TEST(Formations, ReleaseOnTheirBeatAndRewardOnlyTheLastKill) {
    struct Case {
        EnemyType group;
        Param param;
        EnemyType member;
        // The frames count from 1; items and popups are what lies there after the last kill.
        int size, first, interval, items, popups;
    };
    // A total of 12 does not change the size, which stays at ten when num is not given.
    const Case cases[]{
        {ZAKO_1_DUPLICATER, {}, ZAKO_1, 10, 1, 12, 1, 0},
        {ZAKO_UTURN_1_DUPLICATER, {.total = 12}, ZAKO_UTURN_1, 10, 1, 12, 1, 1},
        {ZAKO_STRAIGHT_3_DUPLICATER, {}, ZAKO_STRAIGHT_3, 16, 1, 6, 0, 1},
        {ZAKO_STRAIGHT_3_DUPLICATER, {.isAlert = true, .num = 3}, ZAKO_STRAIGHT_3, 3, 121, 6, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(ObjectType(c.group)));
        Game game;
        game.arena();
        const auto group = game.spawn(ADD, c.group, {380, 100}, Param(c.param));
        EXPECT_EQ(game.count(EffectType::ALERT), c.param.isAlert ? 1 : 0);
        for (int frame = 1; frame <= 200; ++frame) {
            group->render({});
            // Whole-number division: with first 121 and interval 6, frame 126 gives 1 and frame
            // 127 gives 2.
            const int due = frame < c.first ? 0 : std::min(c.size, (frame - c.first) / c.interval + 1);
            ASSERT_EQ(game.count(c.member), due) << frame;
        }

        // A kill from another group must not count, or this one would end before its last member
        // is hit.
        game.app.dispatcher.send(DuplicaterEvent{DuplicaterEvent::DESTROY, group->id + 1});
        for (GameObject* member : game.all(c.member)) {
            EXPECT_FALSE(group->set.removed);
            member->hitted(100);
        }
        EXPECT_TRUE(group->set.removed);
        EXPECT_EQ(game.count(ItemType::CAPSULE_RED), c.items);
        EXPECT_EQ(game.count(EffectType::GET_SCORE_DISP), c.popups);
        EXPECT_EQ(game.timesSent("StatusEvent.ADD_SCORE"), c.size);
    }
}

TEST(Formations, AStrayEndsItsOwnGroupOnceAllAreOutButAPlainFileAtAnyTime) {
    Game game;
    game.arena();
    const auto plain = game.spawn(ADD, ZAKO_1_DUPLICATER, {380, 100});
    const auto uturn = game.spawn(ADD, ZAKO_UTURN_1_DUPLICATER, {380, 100}, {.num = 2});
    const auto escape = [&](int gid) { game.app.dispatcher.send(DuplicaterEvent{DuplicaterEvent::MISSING, gid}); };
    // One of two is out, so the U-turn group ignores its own stray, while the plain file ends
    // although the id is not its own.
    uturn->render({});
    escape(uturn->id);
    EXPECT_TRUE(plain->set.removed);
    // Frames 2 to 13; the second member comes out on the last of them.
    for (int frame = 0; frame < 12; ++frame) uturn->render({});
    escape(plain->id);
    EXPECT_FALSE(uturn->set.removed);
    escape(uturn->id);
    EXPECT_TRUE(uturn->set.removed);
}

TEST(Formations, AChainFixedToTheGroundDriftsAfterItsWarningAndSparesThePostersPath) {
    Game game;
    game.arena();
    Param param{.isAlert = true, .isScrolled = true, .tx = {200}, .ty = {0}};
    const auto group = game.spawn(ADD, ZAKO_STRAIGHT_3_DUPLICATER, {380, 100}, param);
    // The warning takes 120 frames and the drift starts with frame 121. The second member, out on
    // frame 127, therefore appears after seven steps, at 380 - 7 and 100 + 14.
    for (int frame = 0; frame < 127; ++frame) group->render({{-1, 2}});
    EXPECT_EQ(game.all(ZAKO_STRAIGHT_3).back()->position(), (Point{373, 114}));
    // The drift stays out of the caller's record.
    EXPECT_EQ(param.tx.front(), 200);
}

} // namespace
} // namespace ombrax::test
