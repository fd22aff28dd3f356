// The collision tests. All are strict: boxes that only touch do not hit.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

[[nodiscard]] inline Box placedBox(const Actor& actor) {
    return actor.hit.placedAt(actor.position());
}

[[nodiscard]] constexpr bool overlaps(const Box& a, const Box& b) {
    return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;
}

[[nodiscard]] inline bool areEnabled(const Actor& a, const Actor& b) {
    return a.hit.enabled && b.hit.enabled;
}

[[nodiscard]] inline bool checkHitForceSquare(const Actor& a, const Actor& b) {
    return overlaps(placedBox(a), placedBox(b));
}

[[nodiscard]] inline bool checkHitSquare(const Actor& a, const Actor& b) {
    return areEnabled(a, b) && checkHitForceSquare(a, b);
}

[[nodiscard]] inline bool checkHitWallSquare(const ShotObject& shot, const Actor& wall) {
    return areEnabled(shot, wall) && overlaps(shot.hitw.placedAt(shot.position()), placedBox(wall));
}

[[nodiscard]] inline bool checkHitWallPoint(const Actor& a, const Actor& wall) {
    return areEnabled(a, wall) && overlaps({a.x, a.y, a.x, a.y}, placedBox(wall));
}

// The side on which `a` is least deep in the wall. The top and left depths are measured from its position.
[[nodiscard]] inline std::optional<WallContact> checkHitDirection(const Actor& a, const Actor& wall) {
    if (!checkHitSquare(a, wall)) return std::nullopt;
    using enum WallContact::Side;
    const Box own = placedBox(a);
    const Box solid = placedBox(wall);
    const std::array<WallContact, 4> contacts{
        {{Top, solid.b - a.y}, {Left, solid.r - a.x}, {Bottom, own.b - wall.y}, {Right, own.r - wall.x}}};
    return std::ranges::min(contacts, {}, &WallContact::dist);
}

} // namespace ombrax
