// The dragon's wing beat.
#pragma once

#include "lib/flash/motiontable.hpp"

namespace ombrax {

// A body and four wing poses, of which one shows at a time. Loops from "normal" to "normal_end".
[[nodiscard]] const MotionTable& myship_tl();

} // namespace ombrax
