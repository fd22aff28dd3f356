// Pixels in memory, and the picture files that they come from and go to.
#pragma once

#include "platform/geometry.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr int area() const { return width * height; }
    // Of all the pixels, from the top left.
    [[nodiscard]] constexpr Box box() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// Rows from the top; a pixel is 0xAARRGGBB with its colour premultiplied by its alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    [[nodiscard]] std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    [[nodiscard]] const std::uint32_t& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
    [[nodiscard]] int pitch() const { return width * static_cast<int>(sizeof(std::uint32_t)); }
    [[nodiscard]] bool isOpaque() const;
};

// From the header of a PNG or JPEG file, without decoding it. None for a picture too large to hold, or cut short.
[[nodiscard]] std::optional<PixelSize> readPictureSize(const std::string& file);

// With so many clear pixels on every side. Safe to call from several threads. The decoders are loaded at the first
// call, so that they hold up no first frame.
[[nodiscard]] std::optional<Bitmap> decodePicture(const std::string& file, int margin = 0);

// Of an opaque bitmap.
[[nodiscard]] bool writePng(const Bitmap& bitmap, const std::string& file);

} // namespace platform
