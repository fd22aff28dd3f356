// The two halves of stage 1's script. Both need the scroll keys to have been written.
#pragma once

#include "lib/tarvel/stage/common/script.hpp"

namespace ombrax::stage1 {

inline constexpr int LANDFALL = 4600; // the frame in which the shore reaches the right edge

void openSky(Script& s);
void overland(Script& s);

} // namespace ombrax::stage1
