// Where and when the cannons fire.
#include "lib/tarvel/enemy/canon.hpp"
#include "tests/support/specimen.hpp"

namespace ombrax::test {
namespace {

using enum EnemyType;

class Canons : public testing::Test, public Specimen {};

// The two positions straddle x 150, and 160 frames is the longest first wait these two kinds have,
// so a silent cannon is holding its fire and not merely early.
TEST_F(Canons, AimedOnesHoldTheirFireCloseByOnTheGentleLevels) {
    for (const EnemyType type : {CANON_BATTLESHIP_1, CANON_NORMAL_1}) {
        for (const Difficulty difficulty : DIFFICULTIES) {
            setDifficulty(difficulty);
            for (const double x : {149.5, 150.0}) {
                make(type, {x, 200});
                run(160);
                EXPECT_EQ(requests.empty(), codeOf(difficulty) <= 2 && x < 150);
            }
        }
    }
}

TEST_F(Canons, FixedOnesFireOutOfTheirMountOnceInView) {
    // A quarter unit a frame takes x from 420 to 410 by frame 40, a beat that still passes
    // silently; the two-frame rhythm then gives 42 and 44.
    scroll = {{-0.25, 0}};
    make(CANON_NORMAL_2, {420, 20}, {.rotation = 180});
    run(45);
    EXPECT_EQ(requestFrames(), (std::vector{42, 44}));
    EXPECT_EQ(requests.at(0).name, ObjectAddEvent::ADD_TO_BULLETH);
    // The shot leaves at the rotation less 90.
    EXPECT_EQ(requests.at(0).param.angle, 90);

    setDifficulty(Difficulty::HARD);
    make(CANON_NORMAL_3, {420, 20}, {.rotation = 90.7});
    run(60);
    EXPECT_EQ(requestFrames(), std::vector{60});
    // 90.7 less 90 is 0.7, and the part after the point is dropped.
    EXPECT_EQ(requests.at(0).param.angle, 0);
    EXPECT_TRUE(requests.at(0).param.isScrolled);
}

TEST_F(Canons, CarriedOnesOutliveTheSweepAndTurnWithTheirOwner) {
    const std::array canons{createCarriedCanonNormal1(app.shell), createCarriedCanonNormal2(app.shell)};
    for (const auto& canon : canons) {
        canon->screenouted();
        EXPECT_FALSE(canon->set.removed);
        canon->turnMount(135);
        // The second cannon fires on its second frame, hence two renders. The request below is its
        // own, at 135 - 90.
        canon->render({});
        canon->render({});
    }
    EXPECT_EQ(canons[0]->rotation, 0); // or its gun would point beside the ship
    EXPECT_EQ(requests.at(0).param.angle, 45);
}

TEST_F(Canons, TheSprinklerThrowsOppositePairs) {
    // A copy of the generator foretells the draw the birth will make and leaves the real sequence
    // untouched.
    const double start = MathUtil(app.math).random(0, 360);
    make(CANON_BATTLESHIP_2, {300, 100});
    run(8);
    ASSERT_EQ(story, "ZAKO_DESTBULLET_1 ZAKO_DESTBULLET_1");
    EXPECT_EQ(requests[0].param.angle, start + 16 + 4);
    EXPECT_EQ(requests[1].param.angle, start + 16 + 184);
}

TEST_F(Canons, TheLaserTurretChargesBeforeEachBeam) {
    setDifficulty(Difficulty::INSANE);
    make(CANON_BATTLESHIP_3, {200, 220});
    run(63);
    EXPECT_TRUE(app.se.queue().empty());
    run();
    EXPECT_EQ(app.se.queue(), std::vector{SEType::EMEMY_CHARGE});
    // 63 + 1 + 170 frames end at 234, after the third beam and before a fourth would come at 290.
    run(170);
    EXPECT_EQ(requestFrames(), (std::vector{95, 160, 225}));
    EXPECT_NEAR(*requests.at(0).param.angle, 225, 0.01);
}

TEST_F(Canons, TheLaserTurretSwingsTheShortWay) {
    const Node& turret = *make(CANON_BATTLESHIP_3, {}).lastChild();
    placeShip(calcMovement(-10, 100)); // from the ship, the turret lies at 170
    run(100);
    placeShip(calcMovement(10, 100));
    run();
    // 170 and -190 are the same heading. The target is now -170, and one frame closes an eighth of
    // the 20 between them.
    EXPECT_NEAR(turret.rotation, -190 + 20.0 / 8, 0.01);
}

} // namespace
} // namespace ombrax::test
