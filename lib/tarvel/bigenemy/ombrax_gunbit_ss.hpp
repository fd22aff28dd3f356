// One turn of the claws of an Ombrax gunbit.
#pragma once

#include "platform/node.hpp"

namespace ombrax {

inline constexpr platform::SpriteSheet ombrax_gunbit_ss{.image = "asset/st3boss2/gunbit_ss.png",
                                                        .sequence = "ombrax_gunbit_ss",
                                                        .frameWidth = 75,
                                                        .frameHeight = 67,
                                                        .frameCount = 8};

} // namespace ombrax
