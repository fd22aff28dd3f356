/*
 * Pins random draws, rounding and angle arithmetic to exact numbers. The draws come from a fixed
 * table read through a moving cursor, so a seed settles what follows, and seeded() returns a
 * generator whose cursor stands at a chosen place.
 */
#include "lib/util/mathutil.hpp"

#include <gtest/gtest.h>

#include <array>

namespace ombrax {
namespace {

// The table begins 61192, 33275, 45071, 89820, 91660, 67439 and ends 12971.
MathUtil seeded(double seed) {
    MathUtil math;
    math.setRandomseed(seed);
    return math;
}

TEST(RandomSource, TheCursorMovesBeforeItReads) {
    EXPECT_EQ(MathUtil().random(0, 10000), 4507);
    const auto length = static_cast<double>(randomTable().size());
    // Seed -1 moves on to entry 0, -2 wraps to the last entry, and length + 4 wraps to entry 5.
    EXPECT_EQ(seeded(-1).random(0, 100000), 61192);
    EXPECT_EQ(seeded(-2).random(0, 100000), 12971);
    EXPECT_EQ(seeded(length + 4).random(0, 100000), 67439);
}

TEST(RandomSource, BoundsComeInEitherOrderAndHalvesGoUp) {
    EXPECT_EQ(seeded(-1).random(1, 4), 3);
    // The draw runs from the first bound towards the second: 160 - 0.61192 * 20 = 147.76, which
    // rounds to 148.
    EXPECT_EQ(seeded(-1).random(160, 140), 148);
    EXPECT_EQ(roundHalfUp(-0.5), 0);
    EXPECT_EQ(roundHalfUp(2.5), 3);
}

TEST(RandomSource, AFractionIsOneEntryOfTheTable) {
    EXPECT_DOUBLE_EQ(seeded(-1).randomAS3(), 0.61192);
}

TEST(RandomSource, EveryCallDrawsWhateverItsArguments) {
    MathUtil math = seeded(-1);
    const auto start = math.randomTarget();
    // addError draws two entries and rounds each to hundredths: 6.1192 and 3.3275 become 6.12 and
    // 3.33. Two such calls and one random() make 5 draws.
    EXPECT_NEAR(math.addError(10), 6.12 - 3.33, 1e-12);
    EXPECT_EQ(math.addError(0), 0);
    EXPECT_EQ(math.random(5, 5), 5);
    EXPECT_EQ(math.randomTarget() - start, 5);
}

TEST(RandomSource, TheTableIsEvenlySpread) {
    std::array<int, 10> tenths{};
    for (const int entry : randomTable()) ++tenths.at(static_cast<std::size_t>(entry / 10000));
    for (const int count : tenths) EXPECT_NEAR(count, 1000, 10);
}

TEST(Angles, TheShortestTurnKeepsAHalfTurnPositive) {
    for (const auto& [from, to, turn] : std::vector<std::array<double, 3>>{
             {0, 180, 180}, {0, -180, 180}, {0, 181, -179}, {10, 350, -20}, {350, 10, 20}, {720, 0, 0}}) {
        EXPECT_EQ(diffAngle(from, to), turn) << from << " to " << to;
    }
    EXPECT_EQ(turnToward(350, 10, 4), 354);
    EXPECT_EQ(turnToward(10, 9.5, 4), 9.5);
    // A half turn from 180 counts down here, although diffAngle reports 0 to -180 as positive.
    EXPECT_EQ(turnToward(180, 0, 4), 176);
}

TEST(Angles, NoDistanceStillGivesAnAngle) {
    EXPECT_FALSE(isNaN(calcAngle({3, 4}, {3, 4})));
    EXPECT_TRUE(isNaN(calcAngle({3, 4}, {NAN, 4})));
}

TEST(Angles, PiIsALittleShort) {
    // Both results fit a pi of 3.14159: 180 * 3.14159265 / 3.14159 = 180.000152.
    EXPECT_NEAR(calcAngle({0, 0}, {-1, 0}), 180.000152, 1e-6);
    EXPECT_NEAR(calcMovement(90, 2).x, 2.6536e-6, 1e-9);
}

} // namespace
} // namespace ombrax
