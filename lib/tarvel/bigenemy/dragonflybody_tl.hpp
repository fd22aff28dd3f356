// The dragonfly's body as it hovers, with the anchors of its legs and wings.
#pragma once

#include "lib/flash/motiontable.hpp"

namespace ombrax {

[[nodiscard]] const MotionTable& dragonflybody_tl();

} // namespace ombrax
