// The motion tables of the spider and of its arena.
#pragma once

#include "lib/flash/motiontable.hpp"

namespace ombrax {

[[nodiscard]] const MotionTable& spiderbody_tl();
[[nodiscard]] const MotionTable& spiderlegs_tl();
[[nodiscard]] const MotionTable& spidercore_tl();
[[nodiscard]] const MotionTable& spiderbg_tl();
[[nodiscard]] const MotionTable& spiderwall_tl();

// The radius on which the arena's walls ride.
inline constexpr double SPIDER_RAIL = 166.5;
// The degrees by which one roll turns the legs.
inline constexpr double SPIDER_ROLL = 30;

} // namespace ombrax
