// The opening of the ending: the sunrise breaks, and a spark writes the five lines of the story.
#pragma once

#include "lib/flash/motiontable.hpp"

namespace ombrax {

[[nodiscard]] const MotionTable& endanime_tl();

} // namespace ombrax
