// The Ombrax's head: breathing, roaring and spitting its beam.
#pragma once

#include "lib/flash/motiontable.hpp"

namespace ombrax {

[[nodiscard]] const MotionTable& ombraxhead_tl();

} // namespace ombrax
