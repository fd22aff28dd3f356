// The stonework of the drowned ruins, and a way to build with it. Its pictures are asset/st3bg/wall*.
#pragma once

#include "lib/tarvel/stage/common/script.hpp"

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

// A stretch of the world with coordinates of its own. A place on a floor or a ceiling is a point of its surface.
class Site {
public:
    Site(Script& script, Point origin) : script_(&script), origin_(origin) {}

    [[nodiscard]] Site shifted(Point by) const { return {*script_, origin_ + by}; }
    // The frame in which `x` reaches the right edge of the field.
    [[nodiscard]] Cue reaching(double x) const { return script_->at(frameAt(x)); }
    [[nodiscard]] int frameAt(double x, double screenX = command::W) const;

    // Both are overgrown here and there.
    void floor(Point left, int bays) const;
    void ceiling(Point left, int bays) const;
    // Takes the pieces in turn, and closes both ends with a pier.
    void backdrop(double left, int bays, const std::vector<TerrainPiece>& pieces) const;
    void lay(const TerrainPiece& piece, Point topLeft) const;

    // Each returns the middle of the piece's free end, where a cannon may be mounted.
    Point stand(const TerrainPiece& piece, Point foot) const;
    Point hang(const TerrainPiece& piece, Point root) const;

    // Ground cannons and hatches.
    void mount(EnemyType kind, Point onFloor) const;
    void mountUnder(EnemyType kind, Point onCeiling) const;
    void place(EnemyType kind, Point centre, Param param = {}) const;

private:
    [[nodiscard]] std::size_t bayNumber(double x) const;

    Script* script_;
    Point origin_;
};

} // namespace ombrax::ruins
