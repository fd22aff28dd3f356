// The motion tables of the two wall blocks: the block, and a light that swells and dies between "light" and
// "light_end".
#pragma once

#include "lib/flash/motiontable.hpp"

namespace ombrax {

[[nodiscard]] const MotionTable& stage3movewall_tl();
[[nodiscard]] const MotionTable& stage3movewall2_tl();

} // namespace ombrax
