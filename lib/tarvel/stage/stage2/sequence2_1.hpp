// The script of stage 2: through the storm and along the battleship to the spider.
#pragma once

#include "lib/tarvel/stage/common/script.hpp"

namespace ombrax::sequence2_1 {

inline constexpr Outline OUTLINE{.shortStage = 12440, .loopStart = 13465, .loopEnd = 15095};

[[nodiscard]] Sequence getData();

} // namespace ombrax::sequence2_1
