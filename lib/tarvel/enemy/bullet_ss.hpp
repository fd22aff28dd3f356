// The bullet sheets: one dark, for bright scenery, and three white.
#pragma once

#include "platform/node.hpp"

namespace ombrax {

// Two frames in one column lie one above the other, so the picture has to be at least 20 wide and
// 40 tall. The strings are not copied and must outlive the sheet, as literals do.
constexpr platform::SpriteSheet bulletSheet(std::string_view image, std::string_view sequence) {
    return {.image = image, .sequence = sequence, .frameWidth = 20, .frameHeight = 20, .frameCount = 2, .columns = 1};
}

inline constexpr auto bullet1_ss = bulletSheet("asset/cmenemy/BULLET.png", "bullet_ss");
inline constexpr auto bullet1w_ss = bulletSheet("asset/cmenemy/BULLET_2.png", "bulletw_ss");
inline constexpr auto bullet2w_ss = bulletSheet("asset/cmenemy/BULLET_3.png", "bullet2w_ss");
inline constexpr auto bullet5w_ss = bulletSheet("asset/cmenemy/BULLET_5.png", "bullet5w_ss");

} // namespace ombrax
