/*
 * Places rectangles in a page by keeping a skyline, the first free row over each stretch of
 * columns. place tries a leftover gap first, then the highest spot on the skyline; there it
 * records the gaps that the rectangle covers before raise lifts the skyline over them. The skyline
 * begins at column 0 and stays sorted by x, which the binary searches rely on.
 */
#include "platform/desktop/packer.hpp"

#include <algorithm>

namespace platform {

std::optional<PixelPoint> Packer::place(PixelSize rectangle) {
    if (const auto corner = placeInGap(rectangle)) return corner;
    std::optional<PixelPoint> best;
    for (auto step = skyline_.begin(); step != skyline_.end() && step->x + rectangle.width <= size_.width; ++step) {
        int top = 0;
        for (auto under = step; under != skyline_.end() && under->x < step->x + rectangle.width; ++under) {
            top = std::max(top, under->y);
        }
        // The strict comparison keeps the leftmost of equally high spots.
        if (top + rectangle.height <= size_.height && (!best || top < best->y)) best = PixelPoint{step->x, top};
    }
    if (!best) return std::nullopt;
    noteGapsUnder(best->x, best->x + rectangle.width, best->y);
    raise(best->x, best->x + rectangle.width, best->y + rectangle.height);
    return best;
}

void Packer::trim(int spareRows) {
    size_.height = std::min(size_.height, std::ranges::max(skyline_, {}, &PixelPoint::y).y + spareRows);
}

// Takes the smallest that will do, and cuts what is left of it in two.
std::optional<PixelPoint> Packer::placeInGap(PixelSize rectangle) {
    auto best = gaps_.end();
    for (auto gap = gaps_.begin(); gap != gaps_.end(); ++gap) {
        const bool fits = gap->size.width >= rectangle.width && gap->size.height >= rectangle.height;
        if (fits && (best == gaps_.end() || gap->size.area() < best->size.area())) best = gap;
    }
    if (best == gaps_.end()) return std::nullopt;
    // A copy, since the next lines overwrite the gap and may move the vector. A 4 by 3 rectangle
    // in a 10 by 8 gap leaves 10 by 5 below and 6 by 3 beside it.
    const auto [corner, size] = *best;
    *best = {{corner.x, corner.y + rectangle.height}, {size.width, size.height - rectangle.height}};
    gaps_.push_back({{corner.x + rectangle.width, corner.y}, {size.width - rectangle.width, rectangle.height}});
    return corner;
}

void Packer::noteGapsUnder(int left, int right, int level) {
    for (auto step = std::ranges::lower_bound(skyline_, left, {}, &PixelPoint::x);
         step != skyline_.end() && step->x < right; ++step) {
        const int end = std::next(step) == skyline_.end() ? right : std::min(right, std::next(step)->x);
        if (step->y < level) gaps_.push_back({*step, {end - step->x, level - step->y}});
    }
}

void Packer::raise(int left, int right, int level) {
    const auto first = std::ranges::lower_bound(skyline_, left, {}, &PixelPoint::x);
    const auto after = std::ranges::upper_bound(skyline_, right, {}, &PixelPoint::x);
    // Read before the erase: the columns from right on keep this level. Raising columns 0 to 4 to
    // level 3 on a skyline of (0, 0) gives (0, 3), (4, 0).
    const int levelAtRight = std::prev(after)->y;
    skyline_.insert(skyline_.erase(first, after), {{left, level}, {right, levelAtRight}});
    const auto isLevel = [](PixelPoint a, PixelPoint b) { return a.y == b.y; };
    skyline_.erase(std::unique(skyline_.begin(), skyline_.end(), isLevel), skyline_.end());
}

} // namespace platform
