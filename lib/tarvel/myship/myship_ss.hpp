// The dragon's wingbeat as a sheet. The game draws the dragon from its motion table instead.
#pragma once

#include "platform/node.hpp"

namespace ombrax {

inline constexpr int myship_ss_cells[]{0, 1, 2, 3, 2, 1};
inline constexpr platform::SpriteSheet myship_ss{.image = "asset/cmmyship/dragon_ss.png",
                                                 .sequence = "dragon_ss",
                                                 .frameWidth = 133,
                                                 .frameHeight = 64,
                                                 .frameCount = 6,
                                                 .cells = myship_ss_cells};

} // namespace ombrax
