// The script of the trial stage: a tour of the three sceneries that ends with the spider.
#pragma once

#include "lib/tarvel/stage/common/script.hpp"

namespace ombrax::sequence_trial {

inline constexpr Outline OUTLINE{.shortStage = 10500, .loopStart = 11455, .loopEnd = 13085};

[[nodiscard]] Sequence getData();

} // namespace ombrax::sequence_trial
