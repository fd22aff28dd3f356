// Points, boxes and colours. The y axis points down; angles are degrees, clockwise on the screen.
#pragma once

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

// Left, top, right and bottom edge.
struct Box {
    double l = 0;
    double t = 0;
    double r = 0;
    double b = 0;

    [[nodiscard]] constexpr double width() const { return r - l; }
    [[nodiscard]] constexpr double height() const { return b - t; }
    [[nodiscard]] constexpr Point center() const { return {(l + r) / 2, (t + b) / 2}; }
    // Edges count as inside.
    [[nodiscard]] constexpr bool contains(Point p) const { return p.x >= l && p.x <= r && p.y >= t && p.y <= b; }
    friend constexpr bool operator==(Box, Box) = default;
};

// Channels from 0 to 255.
struct Color {
    int r = 255;
    int g = 255;
    int b = 255;
    int a = 255;

    static constexpr Color grey(int level) { return {level, level, level}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color WHITE = Color::grey(255);
inline constexpr Color BLACK = Color::grey(0);

} // namespace platform
