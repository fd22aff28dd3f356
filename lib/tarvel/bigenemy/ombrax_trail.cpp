/*
 * Trails the body behind the head by easing each segment toward a place the head held earlier.
 * grow comes first, because the other methods work through the pointers it stores, while the
 * segments themselves are handed to the parts list. follow is the moving step, and its order
 * matters: the history is recorded, the segments move, bend turns and stretches them by their new
 * positions, and the sinews then close the gaps.
 */
#include "lib/tarvel/bigenemy/ombrax_trail.hpp"

#include "lib/tarvel/bigenemy/boss.hpp"

namespace ombrax {
namespace {

// Reaches zero at number 30, so LENGTH has to stay below that.
constexpr double girthOf(int number) {
    return 0.45 - 0.015 * number;
}

} // namespace

void OmbraxTrail::grow(World& world, PartsList& parts, Point head) {
    auto tail = std::make_unique<Segment>(world, head, "asset/st3boss2/tail.png", 0.45, Box{-20, -20, 20, 20});
    tail->img.setReferencePoint(ReferencePoint::CenterLeft);
    tail->img.x = -20;
    segments_.back() = &parts.add(PartType::ENEMY, std::move(tail));
    for (int i = LENGTH - 1; i >= 1; --i) {
        segments_[static_cast<std::size_t>(i - 1)] =
            &parts.add(PartType::ENEMY, std::make_unique<Segment>(world, head, "asset/st3boss2/body.png", girthOf(i),
                                                                  Box{-26, -26, 26, 26}));
    }
    // Runs from the front, unlike the loop above, so that sinews_ and segments_ share their
    // indices, as follow expects.
    for (int i = 1; i <= LENGTH; ++i) {
        sinews_.emplace_back(world, (*this)[i], Sinew::Card{"asset/st3boss2/sinew.png", girthOf(i), 60});
    }
}

void OmbraxTrail::gather(Point head) {
    // Keeps the next record from seeing the jump to this place as movement.
    past_ = head;
    history_.fill(head);
    for (Segment* segment : segments_) {
        segment->setPosition(head);
        segment->rotation = 0;
    }
    for (int i = 1; i < LENGTH; ++i) stretch(i, 0.45);
}

void OmbraxTrail::follow(Point head) {
    record(head);
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        // The first three segments get a lag of 2; the ninth gets 6, so the body swings looser
        // toward its end.
        const double lag = std::max(2.0, static_cast<double>(i + 1) / 1.5);
        easeToward(segments_[i]->x, history_[i * SPACING].x, lag);
        easeToward(segments_[i]->y, history_[i * SPACING].y, lag);
    }
    bend();
    for (std::size_t i = 0; i < sinews_.size(); ++i) sinews_[i].reach(i == 0 ? head : segments_[i - 1]->position());
}

void OmbraxTrail::shield(Point head) {
    // Also switches hit boxes back on, so a call after disarm would undo it for segments 80 or
    // more from the head.
    for (Segment* segment : segments_) segment->hit.enabled = calcDistance(segment->position(), head) >= 80;
}

void OmbraxTrail::disarm() {
    for (Segment* segment : segments_) segment->hit.enabled = false;
}

// A head that barely moves drags the body along instead of piling it up.
void OmbraxTrail::record(Point head) {
    const Point moved = head - std::exchange(past_, head);
    if (std::abs(moved.x) >= 1 || std::abs(moved.y) >= 1) {
        std::shift_right(history_.begin(), history_.end(), 1);
        history_.front() = head;
        return;
    }
    double age = 0;
    for (Point& place : history_) {
        // The newest 20 places take the whole move, the 40th half of it and the 80th a quarter.
        const double share = std::min(1.0, 20 / ++age);
        place = place + Point{moved.x * share, moved.y * share};
    }
}

void OmbraxTrail::bend() {
    for (int i = 1; i < LENGTH; ++i) {
        Segment& segment = (*this)[i];
        const Point next = (*this)[i + 1].position();
        segment.rotation = calcAngle(segment.position(), next);
        // A gap of 48 behind segment 2 gives 0.1 + 2 = 2.1. The first segment is capped lower than
        // the rest.
        stretch(i, std::min(i == 1 ? 1.5 : 4.5, 0.05 * i + calcDistance(segment.position(), next) / 24));
    }
    // The tail has no next segment to point at, so it eases toward the rotation just given to the
    // one before it.
    const double lead = (*this)[LENGTH - 1].rotation;
    double& tail = segments_.back()->rotation;
    tail += seamCrossing(std::exchange(tail_last_r_, lead), lead);
    easeToward(tail, lead, 10);
}

void OmbraxTrail::stretch(int number, double factor) const {
    // Derived from yScale, which stays unchanged, so repeated calls do not compound.
    Image& img = (*this)[number].img;
    img.xScale = img.yScale * factor;
}

} // namespace ombrax
