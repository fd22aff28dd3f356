// The flicker of one of the dragonfly's pairs of wings.
#pragma once

#include "lib/flash/motiontable.hpp"

namespace ombrax {

[[nodiscard]] const MotionTable& dragonflywing_tl();

} // namespace ombrax
