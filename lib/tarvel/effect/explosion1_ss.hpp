// The fireball of every explosion, and the two other blasts that a small one may show.
#pragma once

#include "platform/node.hpp"

#include <array>

namespace ombrax {

inline constexpr platform::SpriteSheet explosion1_ss{.image = "asset/cmeffect/explosion1_ss.png",
                                                     .sequence = "explosion1_ss",
                                                     .frameWidth = 128,
                                                     .frameHeight = 128,
                                                     .frameCount = 15,
                                                     .columns = 3};

// A small explosion shows only the last ten frames, so the other blasts hold only those (frames 1 to 5 repeat the
// sixth), at half the detail, and are drawn stretched to the fireball's size.
inline constexpr std::array<int, 15> CORE_BURST_CELLS{0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr std::array<int, 15> BROKEN_APART_CELLS{10, 10, 10, 10, 10, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

constexpr platform::SpriteSheet smallBlast(std::span<const int> cells) {
    return {.image = "asset/cmeffect/explosion_small_ss.png",
            .sequence = "explosion_small_ss",
            .frameWidth = 64,
            .frameHeight = 64,
            .frameCount = 15,
            .columns = 5,
            .cells = cells};
}

// A core that bursts in sparks, and a machine that breaks apart in three blasts.
inline constexpr platform::SpriteSheet coreburst_ss = smallBlast(CORE_BURST_CELLS);
inline constexpr platform::SpriteSheet brokenapart_ss = smallBlast(BROKEN_APART_CELLS);

} // namespace ombrax
