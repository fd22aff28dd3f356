#include "platform/framepacer.hpp"

#include "platform/scheduler.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double PERIOD = 1.0 / Scheduler::FRAMES_PER_SECOND;
constexpr int MAX_FRAMES_AT_ONCE = 3;
constexpr double MAX_PULL = 0.003 * PERIOD;
// Presenting that returns earlier than this before the refresh that the grid expects did not wait for one.
constexpr double EARLIEST_REFRESH = -0.002;

} // namespace

int FramePacer::takeFrames(double now) {
    const double framesBehind = std::max(0.0, std::floor((now - due_) / PERIOD));
    if (framesBehind >= MAX_FRAMES_AT_ONCE) {
        due_ = now + PERIOD;
        return 1;
    }
    due_ += (framesBehind + 1) * PERIOD;
    return static_cast<int>(framesBehind) + 1;
}

void FramePacer::presented(double now, int refreshRate) {
    const double refreshesPerFrame = std::round(refreshRate * PERIOD);
    if (refreshesPerFrame < 1 || std::abs(refreshRate - refreshesPerFrame / PERIOD) > 1.5) return;
    // The best time to begin a frame is one refresh before the one that will show it.
    const double lag = now + PERIOD - PERIOD / refreshesPerFrame - due_;
    if (lag > EARLIEST_REFRESH) due_ += std::clamp(lag, -MAX_PULL, MAX_PULL);
}

} // namespace platform
