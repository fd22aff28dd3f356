// The makers of the duplicaters. Each is defined in its own module, beside its class.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

ObjectFactory createZako1Duplicater;
ObjectFactory createZakoUturn1Duplicater;
ObjectFactory createZakoStraight3Duplicater;
ObjectFactory createBullet1CircleDuplicater;
ObjectFactory createBullet2CircleDuplicater;
ObjectFactory createBullet1RadialDuplicater;
ObjectFactory createBullet2RadialDuplicater;
ObjectFactory createBullet8RadialDuplicater;

} // namespace ombrax
