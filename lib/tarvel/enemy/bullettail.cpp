/*
 * Keeps a frame-by-frame history of offsets from the owner, ages it by one place on each call, and
 * then hangs the tail pictures on every third entry.
 */
#include "lib/tarvel/enemy/bullettail.hpp"

namespace ombrax {

void BulletTail::follow(Point owner, double heading) {
    const Point moved = owner - std::exchange(past_, owner);
    for (std::size_t i = history_.size() - 1; i > 0; --i) {
        history_[i] = {history_[i - 1].offset - moved, history_[i - 1].heading};
    }
    history_[0] = {moved, heading};

    for (std::size_t i = 0; i < tails_total; ++i) {
        // The five pictures read entries 2, 5, 8, 11 and 14, the last of which is the end of the
        // 15-entry history.
        const Trace& trace = history_[(i + 1) * tails_margin - 1];
        tails_[i]->setPosition(trace.offset);
        tails_[i]->rotation = trace.heading;
    }
}

} // namespace ombrax
