// Finds room for rectangles in a page.
#pragma once

#include "platform/desktop/bitmap.hpp"

namespace platform {

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// Lays each rectangle as near the top as it goes on the skyline of those before it. Tallest first packs best.
// The gaps that this leaves under overhangs are filled by later, smaller ones.
class Packer {
public:
    explicit Packer(PixelSize size) : size_(size), skyline_{{0, 0}} {}

    // The top-left corner; none when there is no room.
    [[nodiscard]] std::optional<PixelPoint> place(PixelSize rectangle);
    // Gives up all rows but the used ones and this many more.
    void trim(int spareRows);

    [[nodiscard]] PixelSize size() const { return size_; }

private:
    struct Gap {
        PixelPoint corner;
        PixelSize size;
    };

    std::optional<PixelPoint> placeInGap(PixelSize rectangle);
    void noteGapsUnder(int left, int right, int level);
    void raise(int left, int right, int level);

    PixelSize size_;
    std::vector<PixelPoint> skyline_; // from left to right, where the first free row changes
    std::vector<Gap> gaps_;
};

} // namespace platform
