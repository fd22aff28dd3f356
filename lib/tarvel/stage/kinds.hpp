// The makers of the stages and their background layers. Each is defined in its own module, beside its class.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"
#include "lib/tarvel/base/stagemodule.hpp"

namespace ombrax {

StageFactory createStage1;
StageFactory createStage2;
StageFactory createStage3;
StageFactory createTrialStage;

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
