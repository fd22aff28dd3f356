// The stonework of the drowned ruins, and a way to build with it. Its pictures are asset/st3bg/wall*.
#pragma once

#include "lib/tarvel/stage/common/site.hpp"

namespace ombrax::ruins {

inline constexpr double BAY = 128; // the width of a floor, a ceiling or a backdrop

// Solids that stand on a floor, or float.
extern const TerrainPiece SHORT_PILLAR, TALL_PILLAR, STUMP, ALTAR, COLOSSUS, BASTION, LINTEL;
// Solids that hang from a ceiling.
extern const TerrainPiece SHORT_PENDANT, TALL_PENDANT, KEYSTONE;
// Backdrops, one bay wide and as tall as the field.
extern const TerrainPiece COLONNADE, WINDOW, TABLET;
inline constexpr Point MEDALLION{64, 80}; // on a tablet: a seat for a turret
// Other scenery.
extern const TerrainPiece PIER, SEAL, UPRIGHT_RAIL, LEVEL_RAIL;

// Both are overgrown here and there.
void layFloor(Site site, Point left, int bays);
void layCeiling(Site site, Point left, int bays);
// Takes the pieces in turn, and closes both ends with a pier.
void layBackdrop(Site site, double left, int bays, const std::vector<TerrainPiece>& pieces);

} // namespace ombrax::ruins
