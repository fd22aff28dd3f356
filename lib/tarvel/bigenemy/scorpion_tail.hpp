// The scorpion's tail: ten segments from the root to the sting, each easing toward a pose worked out every frame.
#pragma once

#include "lib/tarvel/bigenemy/bosspart.hpp"

#include <array>

namespace ombrax {

class ScorpionTail {
public:
    static constexpr std::size_t LENGTH = 10;

    void grow(World& world, PartsList& parts, Point root);

    // Curls over the back, the sting turned to the ship.
    void sway(Point root, Point ship);
    // Coils back, and marks the point that a strike would go for.
    void aim(Point root, Point ship);
    // Stretches out to the point last marked.
    void strike(Point root);
    // One frame of falling apart.
    void sag(Color tint);

    [[nodiscard]] const std::array<Segment*, LENGTH>& segments() const { return segments_; }
    [[nodiscard]] const Segment& sting() const { return *segments_.back(); }
    [[nodiscard]] Segment& sting() { return *segments_.back(); }

private:
    struct Target {
        Point at;
        double angle = 0;
        double thickness = 1; // times the segment's own scale
    };
    using Targets = std::array<Target, LENGTH>;

    void easeTo(const Targets& targets, double divisor, double scaleDivisor);

    std::array<Segment*, LENGTH> segments_{}; // they stay until the stage ends
    std::vector<Sinew> sinews_;
    double swayPhase_ = 0; // radians
    Target pierce_;
};

} // namespace ombrax
