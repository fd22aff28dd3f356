// The glint of the old capsule.
#pragma once

#include "platform/node.hpp"

namespace ombrax {

inline constexpr platform::SpriteSheet mycapsule_ss{
    .image = "asset/cupsule_ss.png", .sequence = "capsule_ss", .frameWidth = 16, .frameHeight = 13, .frameCount = 4};

} // namespace ombrax
