// Maps between the coordinates of a node and those of its groups.
#pragma once

#include "platform/geometry.hpp"

#include <algorithm>
#include <optional>

namespace platform {

[[nodiscard]] constexpr Box unite(Box a, Box b) {
    return {std::min(a.l, b.l), std::min(a.t, b.t), std::max(a.r, b.r), std::max(a.b, b.b)};
}

// Of boxes that do not meet, the result has no positive area.
[[nodiscard]] constexpr Box intersect(Box a, Box b) {
    return {std::max(a.l, b.l), std::max(a.t, b.t), std::min(a.r, b.r), std::min(a.b, b.b)};
}

[[nodiscard]] constexpr bool hasArea(Box box) {
    return box.l < box.r && box.t < box.b;
}

// As `unite`, where a box without area adds nothing.
[[nodiscard]] constexpr Box uniteAreas(Box a, Box b) {
    return !hasArea(a) ? b : !hasArea(b) ? a : unite(a, b);
}

// An affine map, given by where it sends the two unit vectors and the origin.
struct Transform {
    Point across{1, 0};
    Point down{0, 1};
    Point origin;

    [[nodiscard]] constexpr Point turn(Point v) const {
        return {across.x * v.x + down.x * v.y, across.y * v.x + down.y * v.y};
    }
    [[nodiscard]] constexpr Point apply(Point p) const { return turn(p) + origin; }

    // The upright box around the mapped one.
    [[nodiscard]] constexpr Box apply(Box box) const {
        const auto around = [this](double x, double y) {
            const Point p = apply(Point{x, y});
            return Box{p.x, p.y, p.x, p.y};
        };
        return unite(unite(around(box.l, box.t), around(box.r, box.t)),
                     unite(around(box.l, box.b), around(box.r, box.b)));
    }

    // The point that maps to `p`; none when the map flattens the plane.
    [[nodiscard]] constexpr std::optional<Point> undo(Point p) const {
        const double determinant = across.x * down.y - across.y * down.x;
        if (determinant == 0) return std::nullopt;
        const Point v = p - origin;
        return Point{(v.x * down.y - v.y * down.x) / determinant, (v.y * across.x - v.x * across.y) / determinant};
    }

    [[nodiscard]] constexpr bool isUpright() const { return across.y == 0 && down.x == 0; }

    // `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.across), outer.turn(inner.down), outer.apply(inner.origin)};
    }
};

} // namespace platform
