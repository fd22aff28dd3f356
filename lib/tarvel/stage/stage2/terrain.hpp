// The pieces of the battleship. Scenery is dim and has no walls; whatever is bright steel is solid.
#pragma once

#include "lib/tarvel/stage/common/site.hpp"

namespace ombrax::battleship {

inline constexpr double HULL_DEPTH = 256; // from the deck to the keel
inline constexpr double BOW_RISE = 44;    // of the bow's picture above the deck
inline constexpr double SKYLINE_HEIGHT = 129;
inline constexpr double TOWER_HEIGHT = 439;
inline constexpr double SLAB = 40; // the thickness of the solid deck and keel
inline constexpr double GUN_HEIGHT = 57;
inline constexpr double BUTTRESS_HEIGHT = 83;
inline constexpr double PISTON_HEIGHT = 63;
inline constexpr double HANGAR_HEIGHT = 47;
inline constexpr double INTAKE_HEIGHT = 68;

struct Pieces {
    // Outside.
    TerrainPiece farShip, bow, carapace, plating, bay, cooler, tower, funnels, masts, fins;
    // Inside, each as tall as the field.
    TerrainPiece portal, duct, boiler, flywheel, gallery, chamber;
    // Solids that stand.
    TerrainPiece deckNose, deck, ductedDeck, deckTail, mainGun, buttress, piston, intakeFloor;
    // Solids that hang.
    TerrainPiece keelNose, keel, ductedKeel, keelTail, hangar, engine, hangingButtress, hangingPiston, intakeRoof;
};

[[nodiscard]] const Pieces& pieces();

// One of the three CANON_BATTLESHIP kinds, in a socket on the scenery.
void turret(Script& s, EnemyType kind, Point centre);

} // namespace ombrax::battleship
