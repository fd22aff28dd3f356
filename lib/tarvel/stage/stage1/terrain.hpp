// The land of stage 1, drawn in asset/st1bg: islands, ground, the canyon, the cave and the scorpion's flats.
#pragma once

#include "lib/tarvel/stage/common/site.hpp"

namespace ombrax::stage1 {

inline constexpr double TILE = 320; // the width of every ground, roof and backdrop

// A piece and the y at which its picture begins when it is laid at its usual height.
struct Land {
    TerrainPiece piece;
    double top = 0;
};

// A piece that has been laid, and knows its own rock. Places along it are measured from its left end.
class Plot {
public:
    // Lays the piece at `x` of the world, `drop` below its usual height.
    Plot(Script& script, const Land& land, double x, double drop = 0);

    [[nodiscard]] Cue reaching(double along = 0) const { return site_.reaching(along); }
    // Cannons, hatches and jumpers, standing on the top or hanging from the underside.
    Plot stand(EnemyType kind, std::initializer_list<double> places) const;
    Plot hang(EnemyType kind, std::initializer_list<double> places) const;
    // A tree or a ruin, centred on a place of the top.
    Plot plant(const Land& scenery, double along) const;

private:
    // From the highest wall at a place to the lowest.
    [[nodiscard]] Box section(double along) const;

    Site site_; // its origin is the picture's top-left corner
    const TerrainPiece* piece_;
};

// Islands: their tops are at y 10 plus the drop.
extern const Land ISLET, ISLAND, CITADEL;
// Ground. It begins with SHORE, joins in any order at y 212, and DESCENT leads down to the flats at y 230.
extern const Land SHORE, MEADOW, TERRACE, HOLLOW, CAUSEWAY, BUTTE, SPIRES, DESCENT, FLATS1, FLATS2;
// Hangs from the top of the screen by itself.
extern const Land OVERHANG;
// The cave: a floor, a roof and an opaque backdrop to each tile, between the mouth and the exit, which join the ground.
extern const Land MOUTH_FLOOR, GROTTO, STAIR, BASIN, EXIT_FLOOR;
extern const Land MOUTH_ROOF, VAULT, FANGS, KEEL, EXIT_ROOF;
extern const Land CAVE_MOUTH, CAVERN, ENGINE_HALL, CAVE_EXIT;
// Harmless: backdrops that stand alone or overlap, the bank behind the flats, and things to plant.
extern const Land SKERRIES, CLIFFS, ARCHWAY, WRECKAGE;
extern const Land PINE, GROVE, COLONNADE;

} // namespace ombrax::stage1
