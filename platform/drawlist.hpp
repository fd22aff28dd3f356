// Turns the display list into triangles in pixels, in as few batches as the order of drawing allows.
#pragma once

#include "platform/batcher.hpp"

namespace platform {

class Display;
class Font;
struct Picture;

// Where a picture's pixels lie in a texture page. One without area draws as nothing.
struct Region {
    int page = Paint::NO_PAGE;
    Box texels;
    Box whole;      // where all of the picture would lie, had its clear margins been kept
    Point perTexel; // the step of the texture coordinates
    bool isOpaque = false;
    // Of a large picture with clear stretches: boxes that cover the rest, in texels from the corner of `texels`.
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

// Keeps its memory from frame to frame.
class DrawList {
public:
    // Scales the display's visible area to fill `target`, a box of whole pixels of about its shape. Returns whether
    // the batches differ from those of the build before.
    bool build(const Display& display, Box target, TextureSource& textures);

    [[nodiscard]] const std::vector<Vertex>& vertices() const { return batcher_.vertices(); }
    [[nodiscard]] const std::vector<Batch>& batches() const { return batcher_.batches(); }
    // The pixels that may differ from those of the build before.
    [[nodiscard]] Box changed() const { return batcher_.changed(); }
    [[nodiscard]] const std::vector<Box>& changedAreas() const { return batcher_.changedAreas(); }
    // Whether what is drawn without blending covers the whole target, so that nothing needs clearing first.
    [[nodiscard]] bool isCovered() const { return isCovered_; }

private:
    void hideWhatIsCovered(Box target);

    Batcher batcher_;
    bool isCovered_ = false;
    std::vector<Vertex> lastVertices_;
    std::vector<Batch> lastBatches_;
};

} // namespace platform
