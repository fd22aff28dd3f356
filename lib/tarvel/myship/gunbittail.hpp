// The streak of light behind a gunbit: thinning strips laid along its recent path.
#pragma once

#include "lib/tarvel/type/weapontype.hpp"
#include "lib/util/toolkit.hpp"

#include <array>

namespace ombrax {

class GunbitTail final : public Group {
public:
    // Hidden at first. `tailtgt` is the number of frames from one joint to the next, at most 3.
    void build(const Toolkit& toolkit, GunbitColor color, std::size_t tailtgt, Point owner);
    void step(Point owner);

private:
    std::array<Image*, 8> afterimages_{};
    std::array<Point, 24> path_{}; // relative to the owner; a new build keeps it
    std::size_t tailtgt_ = 1;
    Point past_;
};

} // namespace ombrax
