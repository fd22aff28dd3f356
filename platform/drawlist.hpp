// Turns the display list into triangles in pixels, in as few batches as the order of drawing allows.
#pragma once

#include "platform/geometry.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Display;
class Font;
struct Picture;

// Where a picture's pixels lie in a texture page. One without area draws as nothing.
struct Region {
    static constexpr int NO_PAGE = -1;

    int page = NO_PAGE;
    Box texels;
    Point perTexel; // the step of the texture coordinates
    bool isOpaque = false;
    // Of a large picture with clear stretches: boxes that cover the rest, in texels from its top-left corner.
    std::vector<Box> inked;
};

struct Glyph {
    Region region;
    Point offset; // of the top-left corner from the pen's place on the baseline, in texels
};

// What it hands out is valid until it is next asked.
class TextureSource {
public:
    virtual ~TextureSource() = default;

    virtual const Region& region(const Picture& picture) = 0;
    virtual const Glyph& glyph(const Font& font, char32_t code, int pixelsPerEm) = 0;
    // The texture coordinates of a white texel, which every page has.
    [[nodiscard]] virtual Point white(int page) const = 0;
};

// The colour is premultiplied by the alpha. With an alpha of 0 it is therefore added, under the same blend as the rest.
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

struct Batch {
    enum class Blend : std::uint8_t { Over, Multiply, Replace };

    int page = Region::NO_PAGE; // plain colour without one
    Blend blend = Blend::Over;
    Box clip; // whole pixels
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0; // three a triangle
};

// Keeps its memory from frame to frame.
class DrawList {
public:
    // Scales the display's visible area to fill `target`, a box of whole pixels of about its shape.
    void build(const Display& display, Box target, TextureSource& textures);

    [[nodiscard]] const std::vector<Vertex>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<Batch>& batches() const { return batches_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace platform
