// The makers of the enemies that no type table names.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

ObjectFactory createCanonBattleship4;
ObjectFactory createZakoJumper1Refrectbackup;

} // namespace ombrax
