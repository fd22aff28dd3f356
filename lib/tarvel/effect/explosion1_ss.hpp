// The fireball of every explosion.
#pragma once

#include "platform/node.hpp"

namespace ombrax {

inline constexpr platform::SpriteSheet explosion1_ss{.image = "asset/cmeffect/explosion1_ss.png",
                                                     .sequence = "explosion1_ss",
                                                     .frameWidth = 128,
                                                     .frameHeight = 128,
                                                     .frameCount = 15,
                                                     .columns = 3};

} // namespace ombrax
