/*
 * Counts a formation out by frames and its losses by reports, which carry the group's id.
 */
#include "lib/tarvel/duplicater/enemygroup.hpp"

#include "lib/tarvel/event/duplicaterevent.hpp"

namespace ombrax {

EnemyGroup::EnemyGroup(World& world, Point at, int size, int interval, int delay)
    : GameObject(world, at), interval_(interval), frame_(-delay), count_(size), survivors_(size) {
    listen(DuplicaterEvent::DESTROY, [this](const DuplicaterEvent& report) {
        // The id is tested first, so another group's loss never lowers the count.
        if (report.gid != id || --survivors_ != 0) return;
        reward({report.x, report.y});
        set.removed = true;
    });
    listen(DuplicaterEvent::MISSING, [this](const DuplicaterEvent& report) {
        if (endsAtEscape(report.gid)) set.removed = true;
    });
}

void EnemyGroup::render(Scroll scroll) {
    if (count_ <= 0 || ++frame_ < 1) return;
    drift(scroll);
    // An interval of 12 releases at frames 1, 13, 25.
    if (frame_ % interval_ != 1) return;
    release();
    --count_;
}

} // namespace ombrax
