// Immediate delivery of events to listeners, in the order of registration.
#pragma once

#include "platform/handle.hpp"

#include <cstddef>
#include <functional>
#include <vector>

namespace platform {

// Listeners may be added, cancelled and the signal emitted again from inside a listener. One added during an emit
// first hears the next; one cancelled during an emit is not called any more. The signal must outlive its emits.
template <class... Args>
class Signal {
public:
    Handle listen(std::function<void(Args...)> listener) {
        prune();
        slots_.push_back(std::make_shared<Slot>(std::move(listener)));
        return Handle(slots_.back());
    }

    void emit(Args... args) {
        prune();
        ++depth_;
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
            if (Slot& slot = *slots_[i]; slot.live) slot.listener(args...);
        }
        --depth_;
    }

    [[nodiscard]] std::size_t listenerCount() const {
        std::size_t count = 0;
        for (const auto& slot : slots_) count += slot->live ? 1 : 0;
        return count;
    }

private:
    struct Slot : Registration {
        explicit Slot(std::function<void(Args...)> function) : listener(std::move(function)) {}
        std::function<void(Args...)> listener;
    };

    void prune() {
        if (depth_ == 0) std::erase_if(slots_, [](const auto& slot) { return !slot->live; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    int depth_ = 0;
};

} // namespace platform
