// The turning body of a gunbit.
#pragma once

#include "platform/node.hpp"

namespace ombrax {

// Has the same eight frames that MyGunbit passes to cycle. At its scale of 0.5 a frame covers 18
// by 17 units.
inline constexpr platform::SpriteSheet mygunbit_ss{.image = "asset/cmmyship/gunbit_ss.png",
                                                   .sequence = "gunbit_ss",
                                                   .frameWidth = 36,
                                                   .frameHeight = 34,
                                                   .frameCount = 8};

} // namespace ombrax
