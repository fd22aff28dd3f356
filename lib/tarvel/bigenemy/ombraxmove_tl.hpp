// The Ombrax's four flights, as the place and turn of its head on the game screen.
#pragma once

#include "lib/flash/motiontable.hpp"

namespace ombrax {

[[nodiscard]] const MotionTable& ombraxmove_tl();

} // namespace ombrax
