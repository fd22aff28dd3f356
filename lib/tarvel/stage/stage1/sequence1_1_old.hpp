// What is left of an earlier script of stage 1: its opening scroll. No stage plays it.
#pragma once

#include "lib/tarvel/stage/common/script.hpp"

namespace ombrax::sequence1_1_old {

[[nodiscard]] Sequence getData();

} // namespace ombrax::sequence1_1_old
