// Earlier main weapons. No type table names them.
#pragma once

#include "lib/tarvel/myshot/shot.hpp"

namespace ombrax {

extern const WeaponModule normalshot, doublenormal;
extern const WeaponModule lasernormal, lasertwin;

inline constexpr ShotCard NORMAL_SHOT_CARD{.image = "asset/NORMAL-SHOT.png", .hit = {-6, -4, 6, 4}};

} // namespace ombrax
