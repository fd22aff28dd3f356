// An earlier, smaller explosion. No effect shows it.
#pragma once

#include "platform/node.hpp"

namespace ombrax {

inline constexpr platform::SpriteSheet explosionzako1_ss{.image = "asset/explosion_zako1_ss.png",
                                                         .sequence = "explosion_zako1_ss",
                                                         .frameWidth = 16,
                                                         .frameHeight = 16,
                                                         .frameCount = 4};

} // namespace ombrax
