// The background layers of the stages.
#pragma once

#include "lib/tarvel/type/typetable.hpp"

#include <array>

namespace ombrax {

// The values run from 0 to 8 in the order of the rows below, so a new layer needs its enumerator
// and its row at the same place.
enum class BackgroundType : std::uint8_t {
    BG_STAR,
    BG_FILL,
    STAGE1_SKY,
    STAGE1_CONTINENT,
    STAGE2_CLOUD,
    STAGE2_CLOUDFRONT,
    STAGE3_RUIN,
    STAGE3_RUINOVER,
    STAGE3_SUNSET,
};

template <>
struct TypeTable<BackgroundType> {
    using enum BackgroundType;
    // The number after the name is 1 for BG_STAR and 2 for the rest, so it cannot tell the layers
    // apart. The array's size must grow with the rows: one row too many does not compile.
    static constexpr std::array<ClassRecord<BackgroundType>, 9> records{{
        {BG_STAR, "BG_STAR", 1, "lib.tarvel.stage.common.bgstar"},
        {BG_FILL, "BG_FILL", 2, "lib.tarvel.stage.common.bgfill"},
        {STAGE1_SKY, "STAGE1_SKY", 2, "lib.tarvel.stage.stage1.bgsky"},
        {STAGE1_CONTINENT, "STAGE1_CONTINENT", 2, "lib.tarvel.stage.stage1.bgcontinent"},
        {STAGE2_CLOUD, "STAGE2_CLOUD", 2, "lib.tarvel.stage.stage2.bgcloud"},
        {STAGE2_CLOUDFRONT, "STAGE2_CLOUDFRONT", 2, "lib.tarvel.stage.stage2.bgcloudfront"},
        {STAGE3_RUIN, "STAGE3_RUIN", 2, "lib.tarvel.stage.stage3.bgruin"},
        {STAGE3_RUINOVER, "STAGE3_RUINOVER", 2, "lib.tarvel.stage.stage3.bgruinover"},
        {STAGE3_SUNSET, "STAGE3_SUNSET", 2, "lib.tarvel.stage.stage3.bgsunset"},
    }};
};
static_assert(isInOrder<BackgroundType>());

} // namespace ombrax
