// The makers of the bosses. Each is defined in its own module, beside its class.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

PartsFactory createBigCore;
PartsFactory createScorpion;
PartsFactory createSpider;
PartsFactory createSpiderBg;
PartsFactory createDragonfly;
ObjectFactory createDragonflyBg;
PartsFactory createOmbrax;
ObjectFactory createOmbraxGunbit;

} // namespace ombrax
