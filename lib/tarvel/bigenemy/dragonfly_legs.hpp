// The dragonfly's four harmless legs, each a chain of six segments that dangles from an anchor of the body's clip.
#pragma once

#include "lib/tarvel/bigenemy/bosspart.hpp"

#include <array>

namespace ombrax {

class DragonflyLegs {
public:
    static constexpr std::size_t JOINTS = 6;
    using Leg = std::array<Segment*, JOINTS>;

    void grow(World& world, PartsList& parts, Point body, const TimelineClip& clip);
    void dangle(Point body, const TimelineClip& clip);

    [[nodiscard]] const std::array<Leg, 4>& all() const { return legs_; }

private:
    std::array<Leg, 4> legs_{}; // not to be used once the death has blown them off
    std::vector<Sinew> hips_;
};

} // namespace ombrax
