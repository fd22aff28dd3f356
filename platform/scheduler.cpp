/*
 * Runs timers and tweens as tasks in one list, timed in whole frames. `advance` steps the frame
 * number, runs the tasks in the order they were started, drops the dead ones and then emits
 * `enterFrame`. `every` and `tween` call `after` and fill in the task it has just appended, so
 * both kinds take the same path through `Task::run`.
 */
#include "platform/scheduler.hpp"

#include "platform/exactmath.hpp"
#include "platform/node.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Rounds up, so that no time is cut short: 50 ms is 3 frames, while 51 ms is 3.06 and so 4.
std::int64_t framesIn(double milliseconds) {
    return static_cast<std::int64_t>(std::ceil(milliseconds * Scheduler::FRAMES_PER_SECOND / 1000));
}

double easeIn(Easing easing, double t) {
    const bool isQuad = easing == Easing::InQuad || easing == Easing::OutQuad || easing == Easing::InOutQuad;
    return isQuad ? t * t : (exact::exp2(10 * t) - 1) / 1023;
}

// One property of a node on its way.
struct Track {
    double Node::*property;
    double to;
    double from = 0;
};

std::vector<Track> tracksOf(const Tween& tween) {
    std::vector<Track> tracks;
    const auto add = [&](double Node::*property, const std::optional<double>& to) {
        if (to) tracks.push_back({property, *to});
    };
    add(&Node::x, tween.x);
    add(&Node::y, tween.y);
    add(&Node::rotation, tween.rotation);
    add(&Node::xScale, tween.xScale ? tween.xScale : tween.scale);
    add(&Node::yScale, tween.yScale ? tween.yScale : tween.scale);
    add(&Node::alpha, tween.alpha);
    return tracks;
}

} // namespace

double ease(Easing easing, double progress) {
    const double t = std::clamp(progress, 0.0, 1.0);
    switch (easing) {
    case Easing::Linear: break;
    case Easing::InQuad:
    case Easing::InExpo: return easeIn(easing, t);
    case Easing::OutQuad:
    // The ease-in curve turned end for end: OutQuad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    case Easing::OutExpo: return 1 - easeIn(easing, 1 - t);
    case Easing::InOutQuad:
    case Easing::InOutExpo: return t < 0.5 ? easeIn(easing, 2 * t) / 2 : 1 - easeIn(easing, 2 - 2 * t) / 2;
    }
    return t;
}

// A timer is a tween of nothing.
struct Scheduler::Task : Registration {
    std::int64_t started = 0;
    double delay = 0;
    double time = 0;
    bool repeats = false;
    std::function<void()> callback;

    std::optional<Weak<Node>> node;
    std::vector<Track> tracks;
    Easing easing = Easing::Linear;
    bool isMoving = false;

    void move(std::int64_t elapsed, bool isLast) {
        // The last step passes even here, so a tween whose time is 0 still reaches its values.
        if (!isLast && elapsed <= framesIn(delay)) return;
        Node& target = **node;
        if (!std::exchange(isMoving, true)) {
            // Read on the first moving frame, so that changes made to the node during the delay
            // count.
            for (Track& track : tracks) track.from = target.*track.property;
        }
        const double now = static_cast<double>(elapsed) * 1000 / FRAMES_PER_SECOND;
        const double share = isLast ? 1 : ease(easing, (now - delay) / time);
        for (const Track& track : tracks) {
            target.*track.property = isLast ? track.to : track.from + (track.to - track.from) * share;
        }
    }

    void run(std::int64_t frame) {
        if (node && !*node) live = false;
        if (!live) return;
        const std::int64_t elapsed = frame - started;
        const bool isDue = elapsed >= framesIn(delay + time);
        if (node) move(elapsed, isDue);
        if (!isDue) return;
        // Set before the callback runs, so that a repeating timer cancelled from inside it stays
        // cancelled.
        live = repeats;
        delay += time; // a repeat is timed from the first start, so it does not drift
        if (callback) callback();
    }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Handle Scheduler::after(double milliseconds, std::function<void()> callback) {
    Task& task = *tasks_.emplace_back(std::make_shared<Task>());
    task.started = frame_;
    task.time = milliseconds;
    task.callback = std::move(callback);
    return Handle(tasks_.back());
}

// At 25 ms the calls fall in frames 2, 3, 5 and 6, as 1.5, 3, 4.5 and 6 round up. However short
// the time, there is at most one call a frame.
Handle Scheduler::every(double milliseconds, std::function<void()> callback) {
    Handle handle = after(milliseconds, std::move(callback));
    tasks_.back()->repeats = true;
    return handle;
}

Handle Scheduler::tween(Node& node, const Tween& tween, std::function<void()> onComplete) {
    Handle handle = after(tween.time, std::move(onComplete));
    Task& task = *tasks_.back();
    task.delay = tween.delay;
    task.node = node;
    task.tracks = tracksOf(tween);
    task.easing = tween.easing;
    return handle;
}

void Scheduler::advance() {
    ++frame_;
    // The count is taken first, so a task started by a callback waits for the next frame. Indexes
    // survive the growth of the vector, and nothing is erased until the loop is over.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) tasks_[i]->run(frame_);
    std::erase_if(tasks_, [](const auto& task) { return !task->live; });
    enterFrame.emit();
}

std::size_t Scheduler::pendingCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(tasks_, [](const auto& task) { return task->live; }));
}

} // namespace platform
