// The makers of the ship, the gunbit and the colour item. Each is defined in its own module, beside its class.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

ShipFactory createMyShip;
ShipFactory createMyGunbit;
ObjectFactory createMyItem;

} // namespace ombrax
