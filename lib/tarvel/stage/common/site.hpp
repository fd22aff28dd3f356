// A stretch of the world with coordinates of its own, in which to stack terrain and seat guns on it.
#pragma once

#include "lib/tarvel/stage/common/script.hpp"

namespace ombrax {

// A place on a floor or a ceiling is a point of its surface.
class Site {
public:
    explicit Site(Script& script, Point origin = {}) : script_(&script), origin_(origin) {}

    [[nodiscard]] Point origin() const { return origin_; }
    [[nodiscard]] Site shifted(Point by) const { return Site(*script_, origin_ + by); }
    // The frame in which `x` reaches the right edge of the field.
    [[nodiscard]] Cue reaching(double x) const { return script_->at(frameAt(x)); }
    [[nodiscard]] int frameAt(double x, double screenX = command::W) const;

    void lay(const TerrainPiece& piece, Point topLeft) const;
    // For solids. Each returns the middle of the piece's free end, where a cannon may be mounted.
    Point stand(const TerrainPiece& piece, Point foot) const;
    Point hang(const TerrainPiece& piece, Point root) const;

    void place(EnemyType kind, Point centre, Param param = {}) const;
    // Ground cannons, hatches and jumpers.
    void mount(EnemyType kind, Point onFloor) const;
    void mountUnder(EnemyType kind, Point onCeiling) const;

private:
    Script* script_;
    Point origin_;
};

} // namespace ombrax
