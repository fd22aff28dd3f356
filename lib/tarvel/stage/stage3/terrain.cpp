/*
 * Defines the stone pieces of the ruins and lays floors, ceilings and backdrops one bay at a time.
 * A piece holds its picture, its width, the solid boxes within the picture and, where given, the
 * request that draws it; an empty list of boxes makes it mere scenery. Variants and plants follow
 * from the bay number alone, so a layout comes out the same on each run.
 */
#include "lib/tarvel/stage/stage3/terrain.hpp"

#include <array>

namespace ombrax::ruins {

using namespace vocabulary;

namespace {

constexpr double FLOOR_LIP = 2;       // of picture above a floor's wall
constexpr double CEILING_DEPTH = 129; // from the top of a ceiling's picture to the bottom of its wall
constexpr double KELP_HEIGHT = 84;
constexpr double CORAL_HEIGHT = 44;

// The wall begins 2 below the top of the picture, and layFloor lifts the picture by the same 2:
// for a floor at 208 the picture starts at 206 and the wall at 208.
TerrainPiece floorOf(std::string_view img) {
    return {img, BAY, {{0, FLOOR_LIP, BAY, 128}}};
}

TerrainPiece ceilingOf(std::string_view img) {
    return {img, BAY, {{0, 0, BAY, CEILING_DEPTH}}};
}

const std::array FLOORS{floorOf("asset/st3bg/wall1.png"), floorOf("asset/st3bg/wall1_arcade.png"),
                        floorOf("asset/st3bg/wall1_pipes.png")};
const std::array CEILINGS{ceilingOf("asset/st3bg/wall2.png"), ceilingOf("asset/st3bg/wall2_arcade.png"),
                          ceilingOf("asset/st3bg/wall2_pipes.png")};
// Which of the three each bay takes. The length is prime, so floor, ceiling and backdrop drift against one another.
constexpr std::array<std::size_t, 7> BOND{0, 1, 2, 0, 2, 1, 2};

const TerrainPiece KELP{"asset/st3bg/wall_kelp.png", 56, {}, addBg2};
const TerrainPiece CORAL{"asset/st3bg/wall_coral.png", 60, {}, addBg2};
const TerrainPiece VINES{"asset/st3bg/wall_vines.png", 64, {}, addBg2};

// Counts from the origin of the world, not of the site, so that the pattern runs on where one
// section meets the next. The position must not be negative, as the cast to an unsigned number
// would then be undefined.
std::size_t bayNumber(Site site, double x) {
    return static_cast<std::size_t>((site.origin().x + x) / BAY);
}

} // namespace

// What a beam starts from or ends on covers it. The rest lies behind the enemies, so that it hides none.
const TerrainPiece SHORT_PILLAR{"asset/st3bg/wall_pillar_short.png", 44, {{3, 2, 41, 8}, {9, 8, 35, 52}}, addBg4};
// The cap of the short pillar on a shaft 40 longer.
const TerrainPiece TALL_PILLAR{"asset/st3bg/wall_pillar_tall.png", 44, {{3, 2, 41, 8}, {9, 8, 35, 92}}, addBg4};
const TerrainPiece STUMP{"asset/st3bg/wall_stump.png", 76, {{9, 11, 34, 48}, {49, 24, 69, 48}}, addBg4};
const TerrainPiece ALTAR{"asset/st3bg/wall_altar.png", 144, {{46, 2, 98, 20}, {24, 20, 120, 38}, {3, 38, 141, 54}}};
const TerrainPiece COLOSSUS{"asset/st3bg/wall_colossus.png", 96, {{13, 16, 80, 92}}, addBg4};
const TerrainPiece BASTION{"asset/st3bg/wall_bastion.png", 80, {{3, 2, 77, 60}}};
const TerrainPiece LINTEL{"asset/st3bg/wall_lintel.png", 96, {{3, 2, 93, 19}, {10, 19, 86, 26}}};

const TerrainPiece SHORT_PENDANT{"asset/st3bg/wall_pendant_short.png", 44, {{9, 0, 35, 44}, {3, 44, 41, 50}}, addBg4};
const TerrainPiece TALL_PENDANT{"asset/st3bg/wall_pendant_tall.png", 44, {{9, 0, 35, 84}, {3, 84, 41, 90}}, addBg4};
const TerrainPiece KEYSTONE{"asset/st3bg/wall_keystone.png", 80, {{3, 0, 77, 58}}};

const TerrainPiece COLONNADE{"asset/st3bg/wall_colonnade.png", BAY, {}, addBg1};
const TerrainPiece WINDOW{"asset/st3bg/wall_hall_window.png", BAY, {}, addBg1};
const TerrainPiece TABLET{"asset/st3bg/wall_hall_tablet.png", BAY, {}, addBg1};

const TerrainPiece PIER{"asset/st3bg/wall_pier.png", 32, {}, addBg2};
const TerrainPiece SEAL{"asset/st3bg/wall_seal.png", 216, {}, addBg2};
const TerrainPiece UPRIGHT_RAIL{"asset/st3bg/wall_rail_upright.png", 20, {}, addBg2};
const TerrainPiece LEVEL_RAIL{"asset/st3bg/wall_rail_level.png", 108, {}, addBg2};

void layFloor(Site site, Point left, int bays) {
    for (; bays > 0; --bays, left.x += BAY) {
        const std::size_t bay = bayNumber(site, left.x);
        // Between 8 and 67, so that even the coral, 60 wide, ends by 127 and stays within its bay.
        const double along = 8 + static_cast<double>(bay * 23 % 60);
        site.lay(FLOORS[BOND[bay % BOND.size()]], left - Point{0, FLOOR_LIP});
        if (bay % 3 == 0) site.lay(KELP, left + Point{along, -KELP_HEIGHT});
        if (bay % 3 == 1) site.lay(CORAL, left + Point{along, -CORAL_HEIGHT});
    }
}

void layCeiling(Site site, Point left, int bays) {
    for (; bays > 0; --bays, left.x += BAY) {
        const std::size_t bay = bayNumber(site, left.x);
        // Without the shift by 3, a ceiling would take the same variant as the floor below it in
        // every bay.
        site.lay(CEILINGS[BOND[(bay + 3) % BOND.size()]], left - Point{0, CEILING_DEPTH});
        if (bay % 2 == 0) site.lay(VINES, left + Point{static_cast<double>(bay * 17 % 60), 0});
    }
}

// `pieces` must not be empty, as its size is the divisor. The count starts at 0 in each call, so
// the first piece stands leftmost wherever the site lies; turrets set on a tablet's medallion rely
// on this.
void layBackdrop(Site site, double left, int bays, const std::vector<TerrainPiece>& pieces) {
    for (int bay = 0; bay < bays; ++bay) {
        site.lay(pieces[static_cast<std::size_t>(bay) % pieces.size()], {left + bay * BAY, 0});
    }
    site.lay(PIER, {left - 1, 0});
    site.lay(PIER, {left + bays * BAY - PIER.w + 2, 0});
}

} // namespace ombrax::ruins
