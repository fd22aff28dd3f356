// The ten weapons: the ship's two, and a shot and a boost for each gunbit colour.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

extern const WeaponModule myshot, myboost;
extern const WeaponModule blueshot, blueboost;
extern const WeaponModule redshot, redboost;
extern const WeaponModule greenshot, greenboost;
extern const WeaponModule yellowshot, yellowboost;

} // namespace ombrax
