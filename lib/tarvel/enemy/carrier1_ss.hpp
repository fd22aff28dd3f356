// The item carrier's wing beat, from wings up to wings down.
#pragma once

#include "platform/node.hpp"

namespace ombrax {

inline constexpr platform::SpriteSheet carrier1_ss{.image = "asset/cmmyship/carrier_ss.png",
                                                   .sequence = "carrier_ss",
                                                   .frameWidth = 64,
                                                   .frameHeight = 64,
                                                   .frameCount = 4};

} // namespace ombrax
