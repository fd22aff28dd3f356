// The paths and the fire of the small enemies.
#include "tests/support/specimen.hpp"

namespace ombrax::test {
namespace {

using enum EnemyType;
using Side = WallContact::Side;

class Zako : public testing::Test, public Specimen {};

TEST_F(Zako, FlightPaths) {
    struct Case {
        const char* what;
        EnemyType type;
        Point from;
        Param param;
        int frames;
        Point to;
    };
    // A half turn in 60 steps of 2 units is 2 cot(1.5°) wide, and ends one step back from where it began.
    const double uturn = 76.377;
    // The first case moves by (-28, 21) in 10 frames, which is 3.5 a frame. The waypoint case
    // flies 4 a frame: at x 360 only 2 units are left to 358, so it turns there, passes (360, 70)
    // and flies on to y 90.
    const std::vector<Case> cases{
        {"aims along a 3-4-5 triangle", ZAKO_STRAIGHT_1, {260, 0}, {}, 10, {232, 21}},
        {"brakes over 59.5 and waits", ZAKO_STRAIGHT_2, {400, 120}, {}, 50, {340.5, 120}},
        {"dashes 205.32, then 7 a frame", ZAKO_STRAIGHT_2, {400, 120}, {}, 110, {121.18, 120}},
        {"turns a step short of a waypoint",
         ZAKO_STRAIGHT_3,
         {400, 50},
         {.tx = {358, 360}, .ty = {50, 70}},
         20,
         {360, 90}},
        {"ignores a waypoint without a y", ZAKO_STRAIGHT_3, {400, 50}, {.tx = {358, 0}, .ty = {50}}, 20, {320, 50}},
        {"is 20 sin 1.6 off its line", ZAKO_SIN_1, {400, 120}, {}, 20, {360, 139.991}},
        {"turns down", ZAKO_HOMING_2, {140, 20}, {.type = 1}, 31, {108.5, 35}},
        {"turns up", ZAKO_HOMING_2, {60, 200}, {.type = 2}, 31, {91.5, 185}},
        {"turns left", ZAKO_HOMING_2, {300, 90}, {.type = 3}, 31, {285, 121.5}},
        {"turns right", ZAKO_HOMING_2, {20, 150}, {.type = 4}, 31, {35, 118.5}},
        {"turns down from the ship's row", ZAKO_UTURN_1, {120, 120}, {.type = 1}, 81, {120, 120 + uturn}},
        {"turns up", ZAKO_UTURN_1, {320, 200}, {.type = 2}, 81, {320, 200 - uturn}},
        {"turns left", ZAKO_UTURN_1, {300, 160}, {.type = 3}, 81, {300 - uturn, 160}},
        {"turns right", ZAKO_UTURN_1, {50, 80}, {.type = 4}, 81, {50 + uturn, 80}},
        {"flies at speed times 1.1", ZAKO_DESTBULLET_1, {200, 0}, {.angle = 90}, 10, {200, 22}},
        {"falls", ZAKO_JUMPER_1, {300, 0}, {}, 10, {290, 35.5}},
        {"has 0.98^80 of its way left", ZAKO_LASER_1, {400, 0}, {.tx = {300}, .ty = {100}}, 80, {319.865, 80.135}},
        {"drifts back, then flees", ZAKO_LASER_1, {0, 0}, {.tx = {0}, .ty = {0}}, 410, {1027.2 + 14, 0}},
        {"doubles back", ZAKO_1, {115, 100}, {}, 37, {129.5, 116}},
        {"keeps its pace", CARRIER_1, {420, 52}, {}, 100, {320, 52}},
    };
    // Taken by value: the table is const, and a birth can write into the Param it is given.
    for (Case c : cases) {
        const GameObject& enemy = make(c.type, c.from, c.param);
        run(c.frames);
        EXPECT_TRUE(isAt(enemy, c.to)) << nameOf(c.type) << " " << c.what;
    }
}

TEST_F(Zako, TheHomingFlyerTurnsNoFasterThanItsSpeed) {
    // The speed is also the turn limit in degrees. The ship lies straight below, at 90, but from
    // 180 the flyer gets only to 170 and then 160.
    const GameObject& flyer = make(ZAKO_HOMING_1, {300, 120}, {.speed = 10});
    placeShip({300, 5000});
    run(2); // headings 170 and 160
    EXPECT_TRUE(isAt(flyer, {300 - 9.848 - 9.397, 120 + 1.736 + 3.420}));
}

TEST_F(Zako, AFormationFliesAtWhereItsFirstMemberSawTheShip) {
    Param shared{.isScrolled = true};
    make(ZAKO_STRAIGHT_3, {400, 120}, shared);
    // The first birth has stored the ship's place in shared, so moving the ship now must not bend
    // the second one's path.
    placeShip({100, 0});
    scroll = {{-1, 0}};
    const GameObject& second = make(ZAKO_STRAIGHT_3, {400, 120}, shared);
    run(10);
    // It flies 4 a frame and the scroll adds 1, which makes 50 in ten frames. Aiming at the ship's
    // new place would have changed the height.
    EXPECT_TRUE(isAt(second, {350, 120}));
    // Ten frames of scroll have not moved the stored waypoint.
    EXPECT_EQ(shared.tx, std::vector{100.0});
}

TEST_F(Zako, TheTurnersHaveOneShotOnTheGentleLevels) {
    for (const EnemyType type : {ZAKO_HOMING_2, ZAKO_UTURN_1}) {
        for (const Difficulty difficulty : DIFFICULTIES) {
            setDifficulty(difficulty);
            make(type, {400, 50});
            // The longest wait is 400 frames, so an unlimited flyer would fire again by frame 800
            // and show up here.
            run(900);
            EXPECT_EQ(requests.size() == 1, codeOf(difficulty) <= 2);
            EXPECT_EQ(requests.at(0).param.angle_err, type == ZAKO_HOMING_2 ? 10 : 5);
        }
    }
}

TEST_F(Zako, TheTurnersCanBeToldApart) {
    const auto pictureOf = [&](EnemyType type) -> std::string {
        const GameObject& flyer = make(type, {400, 50});
        for (const Node* child = flyer.firstChild(); child; child = child->nextSibling()) {
            // static_cast checks nothing at run time, so the kind has to be tested first.
            if (child->kind() == Node::Kind::Image) return static_cast<const platform::Image*>(child)->picture().path;
        }
        return "";
    };
    EXPECT_NE(pictureOf(ZAKO_HOMING_2), pictureOf(ZAKO_UTURN_1));
}

TEST_F(Zako, TheShootableBulletLeavesItsErrorsInTheRecord) {
    MathUtil twin = app.math;
    // The angle error is drawn before the speed error; swapping these two lines would break the
    // forecast.
    const double angleError = twin.addError(10);
    const double speedError = twin.addError(1);
    // From (0, 120) the ship lies at heading 0, so the 77 is overwritten and only the error
    // remains.
    Param param{.aim_myship = true, .angle = 77, .angle_err = 10, .speed_err = 1};
    make(ZAKO_DESTBULLET_1, {0, 120}, param);
    EXPECT_EQ(param.angle, angleError);
    // A negative error does not slow the bullet below 2.
    EXPECT_EQ(param.speed, 2 + std::max(0.0, speedError));
}

TEST_F(Zako, TheJumperRollsAtItsFourthLandingAndThenEveryFifth) {
    for (const auto& [difficulty, shots] : {std::pair{Difficulty::NORMAL, 7U}, {Difficulty::HARD, 15U}}) {
        setDifficulty(difficulty);
        // Far from the ship, because a landing near it makes no draw.
        GameObject& jumper = make(ZAKO_JUMPER_1, {3000, 100});
        for (int landing = 1; landing <= 9; ++landing) {
            run(80);
            EXPECT_EQ(drawsIn([&] { jumper.hittedWall({Side::Bottom, 2}); }), 1);
            // Read after the contact has been dealt with, so the difference is the first frame of
            // the jump alone.
            const double ground = jumper.y;
            run();
            const bool rolls = landing == 4 || landing == 9;
            EXPECT_NEAR(jumper.y - ground, rolls ? -5.4 : -3.4, 1e-6) << "landing " << landing;
        }
        // With the frame run in the loop, 60 have passed since the ninth landing, a rolling one.
        // The volley falls within the next 16.
        run(59);
        requests.clear();
        run(16);
        ASSERT_EQ(requests.size(), shots);
        // Seven shots step by 45 from 135 to -135, fifteen by 22.5 from 157.5 to -157.5.
        EXPECT_EQ(requests.front().param.angle, shots == 7 ? 135 : 157.5);
        EXPECT_EQ(requests.back().param.angle, shots == 7 ? -135 : -157.5);
    }
}

TEST_F(Zako, TheJumperPassesTwoFramesOfContactsByAndEndsOnlyByFalling) {
    GameObject& jumper = make(ZAKO_JUMPER_1, {140, 100});
    run();
    // The first frame fell by 3.1, which this contact takes back, so the jump starts from y 100
    // again.
    EXPECT_EQ(drawsIn([&] { jumper.hittedWall({Side::Bottom, 3.1}); }), 0); // near the ship it just turns right
    for (int frame = 0; frame < 3; ++frame) {
        run();
        jumper.hittedWall({Side::Right, 10});
    }
    // Of the three contacts two are passed by and one pushes it 10 to the left. It moves 1.5 to
    // the right a frame, and its climb loses 0.1 a frame.
    EXPECT_TRUE(isAt(jumper, {139 + 3 * 1.5 - 10, 100 - 3.4 - 3.3 - 3.2}));

    // Off the side it would stay in play; this far down, leaving the screen ends it.
    jumper.y = 421;
    jumper.screenouted();
    EXPECT_TRUE(jumper.set.removed);
}

TEST_F(Zako, TheSpiderWalksTwoThirdsOfItsCycleAndFiresOnce) {
    setDifficulty(Difficulty::HARD);
    GameObject& spider = make(ZAKO_SPIDER_1, {3000, 120}, {.angle_err = 0});
    run(10);
    spider.hittedWall({});
    run(4);
    // Ten steps to the left and four back after the contact leave it six steps of 1.5 from its
    // start.
    EXPECT_TRUE(isAt(spider, {3000 - 6 * 1.5, 120}));

    // The first shot depends on a drawn head start, so the loop stops at the shot and the cycle is
    // measured from there.
    for (int frame = 0; frame < 121 && requests.empty(); ++frame) run();
    const Point stop = spider.position();
    EXPECT_EQ(drawsIn([this] { run(151); }), 2);
    // 150 units are 100 steps of 1.5, so it stands still for the other 51 frames of the cycle.
    EXPECT_NEAR(calcDistance(stop, spider.position()), 150, 1e-6);
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[1].frame - requests[0].frame, 151);
    EXPECT_EQ(requests[1].param.num, 3);
}

TEST_F(Zako, TheThrownRockTossesACoinForRevengeOnInsaneOnly) {
    for (const Difficulty difficulty : DIFFICULTIES) {
        setDifficulty(difficulty);
        for (int round = 0; round < 8; ++round) {
            MathUtil twin = app.math;
            const double vx = -1 - twin.random(0, 25) / 10;
            const double vy = -7 - twin.random(0, 30) / 10;
            const bool isInsane = difficulty == Difficulty::INSANE;
            // The && keeps the twin from drawing on the other levels, where the rock tosses no
            // coin either.
            const bool avenged = isInsane && twin.random(0, 1) == 1;
            GameObject& rock = make(ZAKO_ROCK_1, {300, 200});
            run(8);
            // The fall adds 0.25 to the speed each frame before the move: 0.25 * (1 + 2 + ... + 8)
            // = 9.
            EXPECT_TRUE(isAt(rock, {300 + 8 * vx, 200 + 8 * vy + 9}));
            EXPECT_EQ(drawsIn([&] { rock.hitted(1); }), isInsane ? 1 : 0);
            EXPECT_EQ(story, avenged ? "EXPLOSION_ZAKO_1 BULLET_1" : "EXPLOSION_ZAKO_1");
        }
    }
}

TEST_F(Zako, DebrisTakesTheLeftDrawOfEachDifferenceFirst) {
    MathUtil twin = app.math;
    std::vector<double> draws;
    // C++ leaves open which side of a minus is evaluated first, so the enemy has to fix the order
    // itself. In the pairs used below the even index is the left side.
    for (const double max : {35, 35, 300, 300, 100, 300, 500, 500}) draws.push_back(twin.random(40, max) / 100);
    const GameObject& piece = make(ZAKO_ROCK_2, {}, {.type = 1});
    run();
    // Born at the origin, so its position after one frame is its first step, with 0.03 of fall
    // included.
    EXPECT_TRUE(isAt(piece, {(draws[2] - draws[3]) * 1.2, draws[4] - draws[5] + 0.03}));
    EXPECT_EQ(piece.rotation, draws[6] - draws[7]);
}

TEST_F(Zako, TheCarrierDropsItsColourWhereTheEggWas) {
    for (const std::optional<int> type : {std::optional<int>{}, std::optional{3}}) {
        make(CARRIER_1, {300, 50}, {.type = type}).hitted(1);
        // Request 0 is the carrier flying off. The capsule comes second, 10 below the carrier's
        // centre, and is of type 5 unless the carrier was given another.
        EXPECT_EQ(requests.at(1).at, (Point{300, 60}));
        EXPECT_EQ(requests.at(1).param.type, type.value_or(5));
    }
}

} // namespace
} // namespace ombrax::test
