#include "platform/desktop/packer.hpp"

#include <algorithm>

namespace platform {

std::optional<PixelPoint> Packer::place(PixelSize rectangle) {
    std::optional<PixelPoint> best;
    for (auto step = skyline_.begin(); step != skyline_.end() && step->x + rectangle.width <= size_.width; ++step) {
        int top = 0;
        for (auto under = step; under != skyline_.end() && under->x < step->x + rectangle.width; ++under) {
            top = std::max(top, under->y);
        }
        if (top + rectangle.height <= size_.height && (!best || top < best->y)) best = PixelPoint{step->x, top};
    }
    if (best) raise(best->x, best->x + rectangle.width, best->y + rectangle.height);
    return best;
}

void Packer::trim(int spareRows) {
    size_.height = std::min(size_.height, std::ranges::max(skyline_, {}, &PixelPoint::y).y + spareRows);
}

void Packer::raise(int left, int right, int level) {
    const auto first = std::ranges::lower_bound(skyline_, left, {}, &PixelPoint::x);
    const auto after = std::ranges::upper_bound(skyline_, right, {}, &PixelPoint::x);
    const int levelAtRight = std::prev(after)->y;
    skyline_.insert(skyline_.erase(first, after), {{left, level}, {right, levelAtRight}});
    const auto isLevel = [](PixelPoint a, PixelPoint b) { return a.y == b.y; };
    skyline_.erase(std::unique(skyline_.begin(), skyline_.end(), isLevel), skyline_.end());
}

} // namespace platform
