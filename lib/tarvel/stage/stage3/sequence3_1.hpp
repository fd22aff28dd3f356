// The script of stage 3's first scene: through the ruins to the dragonfly.
#pragma once

#include "lib/tarvel/stage/common/script.hpp"

namespace ombrax::sequence3_1 {

inline constexpr Outline OUTLINE{.shortStage = 13130, .loopStart = 13465, .loopEnd = 14064};

[[nodiscard]] Sequence getData();

} // namespace ombrax::sequence3_1
