// The script of stage 3's second scene: out through the sea gate to meet the Ombrax.
#pragma once

#include "lib/tarvel/stage/common/script.hpp"

namespace ombrax::sequence3_2 {

[[nodiscard]] Sequence getData();

} // namespace ombrax::sequence3_2
