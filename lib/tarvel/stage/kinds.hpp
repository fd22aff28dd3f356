// The makers of the background layers. Each is defined in its own module, beside its class.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

ObjectFactory createBgStar;
ObjectFactory createBgFill;
ObjectFactory createStage1Sky;
ObjectFactory createStage1Continent;
ObjectFactory createStage2Cloud;
ObjectFactory createStage2Cloudfront;
ObjectFactory createStage3Ruin;
ObjectFactory createStage3Ruinover;
ObjectFactory createStage3Sunset;

} // namespace ombrax
