// The glow of each gunbit colour, by its number. The colour item and the Ombrax's gunbits wear it too.
#pragma once

#include "platform/node.hpp"

namespace ombrax {

inline constexpr platform::SpriteSheet mygunbit_color_ss{.image = "asset/cmmyship/gunbit_add_ss.png",
                                                         .sequence = "gunbit_color_ss",
                                                         .frameWidth = 64,
                                                         .frameHeight = 64,
                                                         .frameCount = 4};

} // namespace ombrax
