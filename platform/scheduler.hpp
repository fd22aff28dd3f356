// Time: the display frame, timers and tweens, all on one clock that ticks 60 times a second.
#pragma once

#include "platform/signal.hpp"

#include <cstdint>
#include <optional>

namespace platform {

class Node;

enum class Easing : std::uint8_t { Linear, InQuad, OutQuad, InOutQuad, InExpo, OutExpo, InOutExpo };

// Maps progress from 0 to 1 onto 0 to 1, meeting both ends exactly.
[[nodiscard]] double ease(Easing easing, double progress);

// The named properties move from where they stand when the delay ends to these values. Times in milliseconds.
struct Tween {
    double time = 500;
    double delay = 0;
    Easing easing = Easing::Linear;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rotation;
    std::optional<double> scale; // both axes
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> alpha;
};

// A time of n ms set between frames or during one is up in the ceil(n * 60 / 1000)th frame after, and never in the
// same frame. Anything may be started, cancelled or destroyed from inside any callback.
class Scheduler {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    Scheduler();
    ~Scheduler();

    Signal<> enterFrame;

    Handle after(double milliseconds, std::function<void()> callback);
    Handle every(double milliseconds, std::function<void()> callback);
    // Also ends, without completing, when the node dies.
    Handle tween(Node& node, const Tween& tween, std::function<void()> onComplete = {});

    // One display frame: timers and tweens in the order they were started, then `enterFrame`.
    void advance();

    [[nodiscard]] std::int64_t frame() const { return frame_; }
    // Timers and tweens that are still to finish.
    [[nodiscard]] std::size_t pendingCount() const;

private:
    struct Task;

    std::vector<std::shared_ptr<Task>> tasks_;
    std::int64_t frame_ = 0;
};

} // namespace platform
