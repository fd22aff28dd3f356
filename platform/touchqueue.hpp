// Touches on their way from a device, which may report a thousand times a second, to the display frames.
#pragma once

#include "platform/node.hpp"

#include <vector>

namespace platform {

class TouchQueue {
public:
    // Drops an event of a finger that is not down, and a second "began" of one that is.
    void push(const TouchEvent& event);
    // Cancels every finger that is down.
    void cancelAll();

    // The events of one display frame, in their order: at most one for each finger, a movement being to its latest
    // place.
    [[nodiscard]] std::vector<TouchEvent> takeFrame();
    [[nodiscard]] bool isEmpty() const { return waiting_.empty(); }

private:
    std::vector<TouchEvent> waiting_;
    std::vector<TouchEvent> down_; // the latest event of each finger
};

} // namespace platform
