// Walls and scenery pictures.
#pragma once

#include "lib/tarvel/type/typetable.hpp"

#include <array>

namespace ombrax {

// Each value is the index of its record, so DRAGONFLY_WALL reads records[4].
enum class WallType : std::uint8_t {
    DUMMY,
    HIT,
    HIT_STAND,
    IMAGE_BG,
    DRAGONFLY_WALL,
};

template <>
struct TypeTable<WallType> {
    using enum WallType;
    // The rows leave out the last field of ClassRecord, so their labels stay empty. IMAGE_BG alone
    // has code 2.
    static constexpr std::array<ClassRecord<WallType>, 5> records{{
        {DUMMY, "DUMMY", 1, "lib.tarvel.wall.walldummy"},
        {HIT, "HIT", 1, "lib.tarvel.wall.wallhit"},
        {HIT_STAND, "HIT_STAND", 1, "lib.tarvel.wall.wallhitstand"},
        {IMAGE_BG, "IMAGE_BG", 2, "lib.tarvel.wall.imagebg"},
        {DRAGONFLY_WALL, "DRAGONFLY_WALL", 1, "lib.tarvel.wall.stage3bosswall"},
    }};
};
static_assert(isInOrder<WallType>());

} // namespace ombrax
