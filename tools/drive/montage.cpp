/*
 * Lays half-size shots of the running game out in a grid, row by row, stepping the rig between
 * them.
 */
#include "tools/drive/montage.hpp"

#include "tools/drive/rig.hpp"

namespace ombrax::drive {
namespace {

using platform::Bitmap;

constexpr int GAP = 2;
constexpr std::uint32_t GAP_COLOR = 0xFF404040;

// Of the four pixels from (x, y) on.
std::uint32_t mean(const Bitmap& bitmap, int x, int y) {
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const auto channel = [&](int dx, int dy) { return bitmap.at(x + dx, y + dy) >> shift & 0xFF; };
        // Channels are averaged apart so that no carry reaches a neighbour: four times 255 is
        // 1020, and a quarter of it fits in 8 bits again.
        result |= (channel(0, 0) + channel(1, 0) + channel(0, 1) + channel(1, 1)) / 4 << shift;
    }
    return result;
}

} // namespace

Bitmap takeMontage(Rig& rig, int columns, int count, int every) {
    constexpr int WIDTH = config::contentWidth;
    constexpr int HEIGHT = config::contentHeight;
    // Rounds up, so 7 pictures in 3 columns get (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    Bitmap sheet(columns * (WIDTH + GAP) - GAP, rows * (HEIGHT + GAP) - GAP, GAP_COLOR);
    for (int i = 0; i < count; ++i) {
        // The first picture shows the present frame, before any step.
        if (i > 0) rig.step(every);
        const Bitmap frame = rig.headless.capture();
        const int left = i % columns * (WIDTH + GAP);
        const int top = i / columns * (HEIGHT + GAP);
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) sheet.at(left + x, top + y) = mean(frame, 2 * x, 2 * y);
        }
    }
    return sheet;
}

} // namespace ombrax::drive
