/*
 * Gives the creating function for a background type, without calling it. gameClasses() picks this
 * overload when an object type holds a BackgroundType.
 */
#include "lib/tarvel/registry/registry.hpp"
#include "lib/tarvel/stage/kinds.hpp"

namespace ombrax {

ObjectClass classOf(BackgroundType type) {
    using enum BackgroundType;
    switch (type) {
    case BG_STAR: return createBgStar;
    case BG_FILL: return createBgFill;
    case STAGE1_SKY: return createStage1Sky;
    case STAGE1_CONTINENT: return createStage1Continent;
    case STAGE2_CLOUD: return createStage2Cloud;
    case STAGE2_CLOUDFRONT: return createStage2Cloudfront;
    case STAGE3_RUIN: return createStage3Ruin;
    case STAGE3_RUINOVER: return createStage3Ruinover;
    case STAGE3_SUNSET: return createStage3Sunset;
    }
    // Reached only by a value that no case names.
    return {};
}

} // namespace ombrax
