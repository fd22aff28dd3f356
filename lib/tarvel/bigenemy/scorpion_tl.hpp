// The scorpion's motion table.
#pragma once

#include "lib/flash/motiontable.hpp"

namespace ombrax {

[[nodiscard]] const MotionTable& scorpion_tl();

} // namespace ombrax
