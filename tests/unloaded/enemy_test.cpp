// The two enemies that no type table names.
#include "lib/tarvel/enemy/unloaded.hpp"
#include "tests/support/specimen.hpp"

namespace ombrax::test {
namespace {

class UnloadedEnemy : public testing::Test, public Specimen {
protected:
    Param param;
};

TEST_F(UnloadedEnemy, TheHeavyTurretFiresEveryFrameWhileItSwings) {
    const GameObject& turret = make(createCanonBattleship4, {100, 20}, param);
    EXPECT_EQ(turret.set.durability, 384);
    // Two frames give two bullets, one a frame.
    run(2);
    ASSERT_EQ(story, "BULLET_4 BULLET_4");
    EXPECT_EQ(requests[0].name, ObjectAddEvent::ADD_TO_BULLET);
    // The first shot is already a swing of 90 / 16 = 5.625 degrees away from 180, at 174.375.
    EXPECT_NEAR(*requests[0].param.angle, 180 - 90.0 / 16, 0.001);
}

TEST_F(UnloadedEnemy, TheOldWalkerBouncesOnceOffALastingContact) {
    const double speed = MathUtil(app.math).random(1, 4);
    GameObject& walker = make(createZakoJumper1Refrectbackup, {260, 0}, param);
    walker.hittedWall({WallContact::Side::Bottom, 1});
    // The same contact reported twice must turn the walker once; a second turn would undo the
    // first. After five frames it is four steps to the left and three up: at speed 2 that is (252,
    // -6).
    walker.hittedWall({WallContact::Side::Bottom, 1});
    run(5);
    EXPECT_TRUE(isAt(walker, {260 - 4 * speed, -3 * speed}));
}

TEST_F(UnloadedEnemy, TheOldWalkerTakesRevengeOnInsaneAndHard) {
    for (const Difficulty difficulty : DIFFICULTIES) {
        setDifficulty(difficulty);
        // The damage of 800 destroys the walker at each difficulty. The revenge bullet comes
        // between the explosion and the score, and only from code 4 upward.
        make(createZakoJumper1Refrectbackup, {260, 0}, param).hitted(800);
        EXPECT_EQ(story,
                  codeOf(difficulty) >= 4 ? "EXPLOSION_ZAKO_1 BULLET_1 score:300" : "EXPLOSION_ZAKO_1 score:300");
    }
}

} // namespace
} // namespace ombrax::test
