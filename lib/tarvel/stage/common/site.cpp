#include "lib/tarvel/stage/common/site.hpp"

#include <algorithm>

namespace ombrax {

using namespace vocabulary;

namespace {

constexpr double SUNK = 1; // a piece's foot is let into what it stands on

double heightOf(const TerrainPiece& piece) {
    return std::ranges::max(piece.walls, {}, &Box::b).b;
}

// From its centre to a little above the sole of its picture, so that it is seated in the surface.
double footOf(EnemyType kind) {
    switch (kind) {
    case CANON_NORMAL_2: return 19;
    case ZAKO_JUMPER_1: return 18;
    case MIDDLE_HATCH_1: return 15;
    default: return 10;
    }
}

} // namespace

int Site::frameAt(double x, double screenX) const {
    return script_->frameAt(origin_.x + x, screenX);
}

void Site::lay(const TerrainPiece& piece, Point topLeft) const {
    script_->terrain(origin_ + topLeft, piece);
}

Point Site::stand(const TerrainPiece& piece, Point foot) const {
    const double top = foot.y + SUNK - heightOf(piece);
    lay(piece, {foot.x - piece.w / 2, top});
    return {foot.x, top + piece.walls.front().t};
}

Point Site::hang(const TerrainPiece& piece, Point root) const {
    lay(piece, root - Point{piece.w / 2, SUNK});
    return {root.x, root.y - SUNK + heightOf(piece)};
}

void Site::place(EnemyType kind, Point centre, Param param) const {
    script_->place(kind, origin_ + centre, std::move(param));
}

void Site::mount(EnemyType kind, Point onFloor) const {
    place(kind, onFloor - Point{0, footOf(kind)});
}

void Site::mountUnder(EnemyType kind, Point onCeiling) const {
    constexpr int HATCH_DOWN = 3;
    place(kind, onCeiling + Point{0, footOf(kind)},
          kind == MIDDLE_HATCH_1 ? Param{.type = HATCH_DOWN} : Param{.rotation = 180});
}

} // namespace ombrax
