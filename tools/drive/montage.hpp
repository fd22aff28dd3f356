// A stretch of play on one sheet.
#pragma once

#include "platform/desktop/bitmap.hpp"

namespace ombrax::drive {

class Rig;

// `count` pictures at half size, row by row: the present frame, and then one after each run of `every` frames.
[[nodiscard]] platform::Bitmap takeMontage(Rig& rig, int columns, int count, int every);

} // namespace ombrax::drive
