// The callback of an operation under way, as the one who carries it out keeps it.
#pragma once

#include "platform/scheduler.hpp"

namespace platform {

// Runs at most once, and not after its handle was cancelled.
template <class Result>
class Completion {
public:
    Completion() = default;
    explicit Completion(std::function<void(Result)> callback) : state_(std::make_shared<State>()) {
        state_->callback = std::move(callback);
    }

    Handle handle() const { return Handle(state_); }
    [[nodiscard]] bool isWanted() const { return state_ && state_->live; }

    void run(Result result) {
        if (const auto state = std::move(state_)) state->run(std::move(result));
    }

    // In the next display frame.
    void runLater(Scheduler& scheduler, Result result) {
        if (const auto state = std::move(state_)) {
            state->timer =
                scheduler.after(0, [state, result = std::move(result)]() mutable { state->run(std::move(result)); });
        }
    }

private:
    struct State : Registration {
        std::function<void(Result)> callback;
        Handle timer;

        void run(Result result) {
            if (std::exchange(live, false) && callback) callback(std::move(result));
        }
    };

    std::shared_ptr<State> state_;
};

} // namespace platform
