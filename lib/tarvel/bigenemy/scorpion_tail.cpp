/*
 * Works out a target pose for each of the ten segments every frame and eases the segments toward
 * it, so a change from one motion to another never jumps. `grow` must come before all else, as the
 * rest goes through the pointers it fills. `strike` goes to the point that the last `aim` stored,
 * and needs one to have come before it. After each easing the sinews are stretched anew between
 * the segments.
 */
#include "lib/tarvel/bigenemy/scorpion_tail.hpp"

namespace ombrax {
namespace {

constexpr std::array<double, ScorpionTail::LENGTH> SCALES{0.5, 0.5, 0.45, 0.45, 0.4, 0.4, 0.35, 0.35, 0.3, 0.55};
constexpr std::array<double, ScorpionTail::LENGTH> LINKS{0, 24, 22, 22, 20, 20, 12, 10, 8, 6}; // to the one before
constexpr double TURN_LIMIT = 20;
constexpr double SWAY_SPEED = 0.04;
constexpr double SWAY_RADIUS = 100;

double leanAwayFrom(Point watched, Point segment) {
    return std::clamp(calcAngle(watched, segment), -TURN_LIMIT, TURN_LIMIT);
}

} // namespace

void ScorpionTail::grow(World& world, PartsList& parts, Point root) {
    for (std::size_t i = 0; i < LENGTH; ++i) {
        const bool isSting = i == LENGTH - 1;
        const auto image = isSting ? "asset/st1boss/boss1_tail2.png" : "asset/st1boss/boss1_tail1.png";
        const Box edges = isSting ? Box{-16, -16, 16, 16} : Box{-10, -10, 10, 10};
        segments_[i] = &parts.add(PartType::ENEMY, std::make_unique<Segment>(world, root, image, SCALES[i], edges));
    }
    segments_.back()->img.x = -15;
    // Each belongs to the lower of its two segments, which is drawn first; the first also holds on to the root.
    for (std::size_t i = 0; i < LENGTH; ++i) {
        const std::size_t lower = i == 0 ? 0 : i - 1;
        sinews_.emplace_back(world, *segments_[lower], Sinew::Card{"asset/st1boss/boss1_sinew.png", SCALES[lower], 8});
    }
}

void ScorpionTail::sway(Point root, Point ship) {
    swayPhase_ += SWAY_SPEED;
    // The watched point swings between y 20 and y 220, once in about 157 calls (2 pi / 0.04).
    const Point watched{0, 120 + SWAY_RADIUS * sine(swayPhase_)};
    Targets targets{{{root, leanAwayFrom(watched, root)}}};
    for (std::size_t i = 1; i < LENGTH; ++i) {
        const Segment& before = *segments_[i - 1];
        // Laid from where the segment before is now, not from its target, so a movement runs down
        // the tail with a delay. Adding that segment's rotation below lets the lean build up into
        // a curl.
        const Point at = before.position() - calcMovement(targets[i - 1].angle + 90, LINKS[i]);
        targets[i] = {at, leanAwayFrom(watched, at) + before.rotation};
    }
    targets.back().angle = calcAngle(ship, targets.back().at);
    easeTo(targets, 4, 24);
}

void ScorpionTail::aim(Point root, Point ship) {
    Targets targets{{{root, leanAwayFrom(ship, root)}}};
    // Bunches the segments 5 to the right and 2 up from one to the next, which puts the sting's
    // target at the root plus (45, -18).
    for (std::size_t i = 1; i < LENGTH; ++i) targets[i] = {targets[i - 1].at + Point{5, -2}, targets[i - 1].angle - 5};
    targets.back().angle = calcAngle(ship, targets.back().at);
    pierce_ = {ship - Point{30, 0}, targets.back().angle};
    easeTo(targets, 16, 16);
}

void ScorpionTail::strike(Point root) {
    const Point span = root - pierce_.at;
    Targets targets{{{root, pierce_.angle}}};
    for (std::size_t i = 1; i < LENGTH - 1; ++i) {
        const auto links = static_cast<double>(i);
        // Divided by 8 because segment 8 is to reach the mark, together with the sting. With the
        // root at (300, 100) and the mark at (100, 200), the span is (200, -100), segment 4 goes
        // to (200, 150) and segment 8 to (100, 200).
        targets[i] = {root - Point{links * span.x / 8, links * span.y / 8}, pierce_.angle - 90, 2};
    }
    targets.back() = pierce_;
    easeTo(targets, 16, 16);
}

void ScorpionTail::sag(Color tint) {
    int number = 0;
    for (Segment* segment : segments_) {
        ++number;
        // The changes add up from frame to frame and grow with the number: the root sinks 0.05 a
        // frame, the sting 0.5.
        segment->rotation -= 0.03 * number;
        segment->y += 0.05 * number;
        segment->img.fillColor = tint;
    }
    for (const Sinew& sinew : sinews_) sinew.snap();
}

void ScorpionTail::easeTo(const Targets& targets, double divisor, double scaleDivisor) {
    for (std::size_t i = 0; i < LENGTH; ++i) {
        Segment& segment = *segments_[i];
        easeToward(segment.x, targets[i].at.x, divisor);
        easeToward(segment.y, targets[i].at.y, divisor);
        easeToward(segment.rotation, targets[i].angle, divisor);
        easeToward(segment.img.yScale, SCALES[i] * targets[i].thickness, scaleDivisor);
    }
    // After the loop, so that the sinews meet segments that have already moved. The first one
    // holds on to the root, and sinew i runs from segment i - 1 to segment i.
    sinews_.front().reach(targets.front().at);
    for (std::size_t i = 1; i < LENGTH; ++i) sinews_[i].reach(segments_[i]->position());
}

} // namespace ombrax
