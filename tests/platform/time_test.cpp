/*
 * Checks signals, timers, tweens and frame pacing with counted frames and invented clock readings,
 * so nothing here waits for real time. The scheduler tests step one frame at a time at 60 frames a
 * second, which turns milliseconds into exact frame numbers. The pacing tests feed made-up times
 * to a FramePacer and judge the frames it hands out.
 */
#include "platform/framepacer.hpp"
#include "platform/node.hpp"
#include "platform/scheduler.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

namespace platform {
namespace {

using testing::ElementsAre;

void advance(Scheduler& scheduler, int frames) {
    while (frames-- > 0) scheduler.advance();
}

// The first emit gives "ac": b is cancelled before its turn, and late, added meanwhile, has to
// wait. The second gives "cl".
TEST(Signal, ListenersMayComeAndGoDuringAnEmit) {
    Signal<> signal;
    std::string heard;
    Handle a, b, c, late;
    a = signal.listen([&] {
        heard += 'a';
        a.cancel();
        b.cancel();
        late = signal.listen([&] { heard += 'l'; });
    });
    b = signal.listen([&] { heard += 'b'; });
    c = signal.listen([&] { heard += 'c'; });
    signal.emit();
    signal.emit();
    EXPECT_EQ(heard, "accl");
    EXPECT_EQ(signal.listenerCount(), 2U);
}

TEST(Scheduler, TimersRoundUpToAFrameAndRepeatWithoutDrift) {
    Scheduler scheduler;
    std::vector<std::int64_t> fired;
    const auto note = [&] { fired.push_back(scheduler.frame()); };
    Handle chained;
    const Handle timers[] = {scheduler.after(0, note), scheduler.after(17, note),
                             scheduler.after(500, [&] { chained = scheduler.after(0, note); })};
    Handle cancelled = scheduler.after(100, note);
    cancelled.cancel();
    int repeats = 0;
    // 40 ms is 2.4 frames. Rounding each interval up to 3 frames would give 200 repeats in 600
    // frames; keeping to the exact times gives 10,000 / 40 = 250.
    const Handle repeating = scheduler.every(40, [&] { ++repeats; });
    advance(scheduler, 600);
    EXPECT_THAT(fired, ElementsAre(1, 2, 31));
    EXPECT_EQ(repeats, 250);
    EXPECT_EQ(scheduler.pendingCount(), 1U);
}

TEST(Scheduler, ATweenStartsFromWhereItsDelayLeavesTheNode) {
    Scheduler scheduler;
    Group node;
    bool isComplete = false;
    const Handle tween = scheduler.tween(node, {.time = 1000, .delay = 500, .easing = Easing::OutQuad, .x = 200},
                                         [&] { isComplete = true; });
    advance(scheduler, 30);
    node.x = 100;
    advance(scheduler, 30);
    // Halfway through its 60 frames OutQuad stands at 1 - 0.5 * 0.5 = 0.75, so x is 100 + 0.75 *
    // (200 - 100). A start taken before the delay, at 0, would give 150.
    EXPECT_DOUBLE_EQ(node.x, 175);
    advance(scheduler, 29);
    EXPECT_FALSE(isComplete);
    scheduler.advance();
    EXPECT_TRUE(isComplete);
    EXPECT_EQ(node.x, 200);
}

TEST(Scheduler, ATweenEndsUncompletedWithItsNode) {
    Scheduler scheduler;
    auto node = std::make_unique<Group>();
    // Both spans of 100 ms end on frame 6, so the node goes in the very frame in which the tween
    // would complete.
    const Handle killer = scheduler.after(100, [&] { node.reset(); });
    const Handle tween = scheduler.tween(*node, {.time = 100, .alpha = 0}, [] { ADD_FAILURE(); });
    advance(scheduler, 10);
    EXPECT_FALSE(tween.active());
}

// The host's loop against a model of a display, for five minutes.
struct PacedRun {
    static constexpr double SECONDS = 300;

    PacedRun(double hertz, bool waitsForRefresh, double work) {
        FramePacer pacer;
        std::minstd_rand random(1);
        std::uniform_real_distribution<double> jitter(0, 0.001);
        const double start = 1000.004;
        double shownAt = start;
        for (double now = start; now < start + SECONDS;) {
            now = std::max(now, pacer.dueTime() + jitter(random));
            const int taken = pacer.takeFrames(now);
            now += work + jitter(random);
            // The picture appears at the next refresh: at 50 Hz, work done at 1000.007 is shown at
            // 1000.02. The division is why a hertz of 0 needs waitsForRefresh to be false.
            if (waitsForRefresh) now = std::ceil(now * hertz) / hertz;
            pacer.presented(now + jitter(random) / 4, static_cast<int>(hertz));
            frames += taken;
            const bool hasSettled = now > start + 60;
            if (hasSettled && (taken != 1 || std::abs(now - shownAt - 1.0 / 60) > 0.002)) ++judders;
            shownAt = now;
        }
    }

    int frames = 0;
    int judders = 0;
};

TEST(FramePacer, ShowsEveryFrameForEquallyLongOnADisplayNearAMultipleOfSixty) {
    for (const double hertz : {59.94, 60.0, 60.05, 119.88, 120.0}) {
        const PacedRun run(hertz, true, 0.002);
        EXPECT_EQ(run.judders, 0) << hertz;
        // The pacer follows the display here and not the clock: 59.94 Hz shows 0.06 frames a
        // second fewer than 60, hence the tolerance.
        EXPECT_NEAR(run.frames / PacedRun::SECONDS, 60, 0.07) << hertz;
    }
}

TEST(FramePacer, KeepsToTheClockOnAnyOtherDisplayAndOnASlowMachine) {
    const PacedRun runs[] = {{30, true, 0.002},  {50, true, 0.002},  {75, true, 0.002},
                             {144, true, 0.002}, {60, false, 0.005}, {0, false, 0.03}};
    for (const PacedRun& run : runs) EXPECT_NEAR(run.frames, 60 * PacedRun::SECONDS, 3);
}

TEST(FramePacer, DoesNotMakeUpForAStall) {
    FramePacer pacer;
    EXPECT_EQ(pacer.takeFrames(10), 1);
    // Half a second is worth 30 frames, yet one is taken, and the next falls due a frame after the
    // late call.
    EXPECT_EQ(pacer.takeFrames(10.5), 1);
    EXPECT_DOUBLE_EQ(pacer.dueTime(), 10.5 + 1.0 / 60);
}

} // namespace
} // namespace platform
