// The motion tables of the enemies, each in the `_tl` file of its name.
#pragma once

#include "lib/flash/motiontable.hpp"

namespace ombrax {

const MotionTable& canon_battleship3_tl();
const MotionTable& middle_fortress1_tl();
const MotionTable& middle_hatch1_tl();
const MotionTable& middle_laser1_tl();
const MotionTable& middle_roller1_tl();
const MotionTable& zako_jumper1_tl();
const MotionTable& zako_laser1_tl();

} // namespace ombrax
