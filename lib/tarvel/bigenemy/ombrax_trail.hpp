// The Ombrax's body: sixteen segments that follow the places where its head has been.
#pragma once

#include "lib/tarvel/bigenemy/bosspart.hpp"

#include <array>

namespace ombrax {

class OmbraxTrail {
public:
    static constexpr int LENGTH = 16;

    void grow(World& world, PartsList& parts, Point head);

    // Heaps the body on one point, so that a jump of the head does not stretch it across the screen.
    void gather(Point head);
    void follow(Point head);
    // Segments close to the head let shots through to it.
    void shield(Point head);
    void disarm();

    // From 1, next to the head.
    [[nodiscard]] Segment& operator[](int number) const { return *segments_[static_cast<std::size_t>(number - 1)]; }

private:
    static constexpr std::size_t SPACING = 10; // history entries between segments

    void record(Point head);
    void bend();
    void stretch(int number, double factor) const;

    std::array<Segment*, LENGTH> segments_{};       // they stay until the stage ends
    std::array<Point, LENGTH * SPACING> history_{}; // newest first
    std::vector<Sinew> sinews_;                     // from each segment to the one before
    Point past_;
    double tail_last_r_ = 0;
};

} // namespace ombrax
