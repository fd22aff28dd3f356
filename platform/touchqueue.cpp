/*
 * Keeps touches in order between the device and the frames, merging movements that pile up.
 */
#include "platform/touchqueue.hpp"

#include <algorithm>

namespace platform {

void TouchQueue::push(const TouchEvent& event) {
    const auto isSameFinger = [&](const TouchEvent& other) { return other.id == event.id; };
    const bool isDown = std::ranges::any_of(down_, isSameFinger);
    // True both for a second "began" and for other events of a finger that is not down.
    if (isDown == (event.phase == TouchPhase::Began)) return;
    std::erase_if(down_, isSameFinger);
    if (!event.isLift()) down_.push_back(event);

    const auto previous = std::find_if(waiting_.rbegin(), waiting_.rend(), isSameFinger);
    // Only a finger's newest waiting event may be overwritten, so a movement is not merged across
    // a "began" or a lift.
    if (event.phase == TouchPhase::Moved && previous != waiting_.rend() && previous->phase == TouchPhase::Moved) {
        *previous = event;
    } else {
        waiting_.push_back(event);
    }
}

void TouchQueue::cancelAll() {
    while (!down_.empty()) push({down_.front().id, TouchPhase::Cancelled, down_.front().x, down_.front().y});
}

std::vector<TouchEvent> TouchQueue::takeFrame() {
    // Stops at the first finger seen twice, so a touch and lift within one frame are spread over
    // two.
    auto end = waiting_.begin();
    while (end != waiting_.end() && std::ranges::find(waiting_.begin(), end, end->id, &TouchEvent::id) == end) ++end;
    std::vector<TouchEvent> events(waiting_.begin(), end);
    waiting_.erase(waiting_.begin(), end);
    return events;
}

} // namespace platform
