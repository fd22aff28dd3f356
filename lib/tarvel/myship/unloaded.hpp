// The forerunners of the colour item and the gunbit. No type table names them.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

ObjectFactory createMyCapsule;
ShipFactory createMyOptionNormal;

} // namespace ombrax
