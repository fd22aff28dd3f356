// The timetables of the middle enemies, and the rock's burst.
#include "tests/support/specimen.hpp"

namespace ombrax::test {
namespace {

using enum EnemyType;

class Middle : public testing::Test, public Specimen {};

TEST_F(Middle, RequestsInAThousandFrames) {
    struct Case {
        EnemyType type;
        int variant;
        EnemyType sent;
        std::array<std::size_t, 5> count;
    };
    // Only the total is compared; a sum such as 12 + 9 merely shows its two parts. MIDDLE_LASER_1
    // fires in pairs, which makes its counts even.
    const std::vector<Case> cases{{MIDDLE_HATCH_1, 3, ZAKO_HOMING_2, {11, 12 + 9, 14 + 28, 22 + 46, 14 + 28}},
                                  {MIDDLE_FORTRESS_1, 1, ZAKO_HOMING_2, {47, 52, 59, 94, 59}},
                                  {MIDDLE_LASER_1, 1, BULLET_3, {20, 38, 78, 94, 78}},
                                  {MIDDLE_ROLLER_1, 1, BULLET_HOMING_1, {3, 5, 10, 12, 10}},
                                  {MIDDLE_ROLLER_1, 2, BULLET_2_RADIAL_DUPLICATER, {2, 4, 10, 15, 10}},
                                  {MIDDLE_1, 1, BULLET_HOMING_1, {10, 10, 10, 10, 10}}};
    for (const Case& c : cases) {
        for (const Difficulty difficulty : DIFFICULTIES) {
            SCOPED_TRACE(testing::Message() << nameOf(c.type) << " on code " << codeOf(difficulty));
            setDifficulty(difficulty);
            make(c.type, {400, 100}, {.type = c.variant});
            run(1000);
            // A mismatch ends the test here, before back() could meet an empty list.
            ASSERT_EQ(requests.size(), byDifficulty(difficulty, c.count));
            EXPECT_EQ(requests.back().type, ObjectType(c.sent));
            // A homing flyer is told its sender's variant, while the bullets carry no type.
            EXPECT_EQ(requests.back().param.type, c.sent == ZAKO_HOMING_2 ? std::optional(c.variant) : std::nullopt);
        }
    }
}

TEST_F(Middle, CruisersFireBeforeTheyMove) {
    make(MIDDLE_FORTRESS_1, {400, 100});
    run(72);
    // The shot of frame 72 leaves after 71 moves, at 371.6. Moving first would give 371.2.
    EXPECT_NEAR(requests.at(0).at.x, 400 - 71 * 0.4, 1e-9);

    make(MIDDLE_LASER_1, {400, 100});
    run(100);
    EXPECT_NEAR(requests.at(0).at.x, 400 - 99 * 0.8 - 8, 1e-9);
    // One shot starts 22 above the centre and the other 22 below.
    EXPECT_EQ(requests.at(0).at.y, 78);
    EXPECT_EQ(requests.at(1).at.y, 122);
}

TEST_F(Middle, TheRollerIsUntouchableUntilItArrivesAndLeavesToTheRight) {
    GameObject& roller = make(MIDDLE_ROLLER_1, {400, 0}, {.tx = {300}, .ty = {100}});
    // Frame 99 is the last on which a hit glances off; 100 points would otherwise be more than its
    // 57.
    run(99);
    roller.hitted(100);
    EXPECT_EQ(roller.set.durability, 57);
    EXPECT_EQ(story, "");
    EXPECT_EQ(app.se.queue(), std::vector{SEType::NO_DAMAGE});

    run();
    roller.hitted(1);
    EXPECT_EQ(roller.set.durability, 56);
    EXPECT_TRUE(isAt(roller, {303.370, 96.630})); // (29/30)^100 of the way is left
    run(310);
    // The height is the same as on frame 100, so the approach ended there, with 3.37 units still
    // to go on each axis.
    EXPECT_TRUE(isAt(roller, {303.370 + 60 + 14, 96.630}));
}

TEST_F(Middle, TheRockBurstsIntoDebrisAndPerhapsAGunner) {
    for (int round = 0; round < 30; ++round) {
        const Difficulty difficulty = DIFFICULTIES.at(static_cast<std::size_t>(round) % 5);
        setDifficulty(difficulty);
        GameObject& rock = make(MIDDLE_ROCK_1, {300, 100});
        // Copied after the birth, whose five draws would otherwise shift the forecast.
        MathUtil twin = app.math;
        rock.hitted(100);

        std::string expected = "EXPLOSION_ZAKO_2";
        // Counted from 1, since request 0 is the explosion.
        for (std::size_t piece = 1; piece <= byDifficulty<std::size_t>(difficulty, {6, 8, 10, 12, 10}); ++piece) {
            const double dx = twin.spread(1, 50);
            const double dy = twin.spread(1, 50);
            EXPECT_EQ(requests.at(piece).at, (Point{300 + dx, 100 + dy}));
            expected += " ZAKO_ROCK_2";
        }
        const int chance = byDifficulty<int>(difficulty, {0, 4, 6, 10, 6});
        // A number is drawn only where the outcome is open. Chances of 0 and 10 in ten are settled
        // without one, and drawing anyway would put the twin out of step.
        if (chance == 10 || (chance > 0 && twin.random(1, 10) <= chance)) expected += " ZAKO_LASER_1";
        EXPECT_EQ(story, expected + " score:800 GET_SCORE_DISP shake");
        // The next values agree only if the burst drew as often as the twin.
        EXPECT_EQ(app.math.randomTarget(), twin.randomTarget());
    }
}

} // namespace
} // namespace ombrax::test
