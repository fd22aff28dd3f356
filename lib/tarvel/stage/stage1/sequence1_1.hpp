// The script of stage 1: from the open sky to the scorpion's floor.
#pragma once

#include "lib/tarvel/stage/common/script.hpp"

namespace ombrax::sequence1_1 {

// One pass of the loop is 1280 frames and scrolls by 640 units.
inline constexpr Outline OUTLINE{
    .shortStage = 12525, .loopStart = 13110, .loopEnd = 14389, .loopEvent = StageEvent::bossLoop};

[[nodiscard]] Sequence getData();

} // namespace ombrax::sequence1_1
