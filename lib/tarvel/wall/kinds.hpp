// The makers of the walls and wall blocks. Each is defined in its own module, beside its class.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

PartsFactory createSt3Movewall1;
PartsFactory createSt3Movewall2;
ObjectFactory createWallDummy;
ObjectFactory createWallHit;
ObjectFactory createWallHitStand;
ObjectFactory createImageBg;
ObjectFactory createDragonflyWall;

} // namespace ombrax
