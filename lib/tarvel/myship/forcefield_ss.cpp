/*
 * Cuts the current frame out of the sheet; frame 0 gives the first cell, frame 7 the fourth.
 */
#include "lib/tarvel/myship/forcefield_ss.hpp"

#include <algorithm>
#include <array>

namespace ombrax {

Box ForcefieldSprite::source() const {
    constexpr std::array<Box, 4> cells{{{0, 0, 48, 28}, {0, 28, 48, 56}, {0, 56, 46, 80}, {0, 80, 46, 104}}};
    return cells[static_cast<std::size_t>(std::clamp(currentFrame, 1, 4) - 1)];
}

} // namespace ombrax
