// Gathers quads into as few batches as their overlaps allow.
#pragma once

#include "platform/geometry.hpp"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// The colour is premultiplied by the alpha. With an alpha of 0 it is therefore added, under the same blend as the rest.
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;

    friend constexpr bool operator==(const Vertex&, const Vertex&) = default;
};

using Quad = std::array<Vertex, 4>; // top left, top right, bottom left, bottom right

// How a quad's corners are laid out in the vertices of a batch: as two triangles, the first three corners and then the
// last three.
inline constexpr std::array<std::size_t, 6> QUAD_TRIANGLES{0, 1, 2, 2, 1, 3};

// The corners of the quad whose triangles `vertices` begin with.
[[nodiscard]] constexpr Quad quadOf(std::span<const Vertex> vertices) {
    return {vertices[0], vertices[1], vertices[2], vertices[5]};
}

// Whether a quad is an upright rectangle that has an area, mirrored or not. A mitred line's segment, though upright
// along two of its sides, is not.
[[nodiscard]] constexpr bool isRectangle(const Quad& quad) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = quad;
    return topLeft.y == topRight.y && topLeft.x == bottomLeft.x && bottomRight.x == topRight.x &&
           bottomRight.y == bottomLeft.y && topLeft.x != topRight.x && topLeft.y != bottomLeft.y;
}

// What the quads of one draw call have in common.
struct Paint {
    enum class Blend : std::uint8_t { Over, Multiply, Replace };
    static constexpr int NO_PAGE = -1;

    int page = NO_PAGE; // plain colour without one
    Blend blend = Blend::Over;
    Box clip; // whole pixels

    friend constexpr bool operator==(const Paint&, const Paint&) = default;
};

struct Batch {
    Paint paint;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0; // three a triangle
    bool isSharp = true;         // each quad gives a texel to each pixel, so that filtering would change nothing

    friend constexpr bool operator==(const Batch&, const Batch&) = default;
};

// A quad joins an earlier batch of its paint when nothing that it would then pass under touches it, so the pixels are
// those of drawing in order. Keeps its memory from frame to frame.
class Batcher {
public:
    static constexpr std::size_t MOST_AREAS = 8;

    void begin(Box target);
    // `bounds` are the pixels that the quad may touch, within the target.
    void add(const Quad& quad, Box bounds, const Paint& paint, bool isSharp = false);
    void end();

    [[nodiscard]] const std::vector<Vertex>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<Batch>& batches() const { return batches_; }
    // After `end`: the whole pixels that may differ from those of the quads before `begin`, drawn in their order. All
    // of the target at first, and when it moves; nothing when every quad is as it was.
    [[nodiscard]] Box changed() const { return changed_; }
    // The same pixels as at most `MOST_AREAS` boxes, which overlap at most along their edges: fewer pixels than
    // `changed` when the changes lie apart. Changes scattered more widely give `changed` alone.
    [[nodiscard]] const std::vector<Box>& changedAreas() const { return changedAreas_; }
    // After `end`, a batch may give up pixels that later ones draw over anyway.
    [[nodiscard]] std::vector<Batch>& batches() { return batches_; }

private:
    // Overlaps are judged on a grid laid over the target.
    static constexpr std::size_t CELLS = 128;
    using Row = std::bitset<CELLS>;
    using Grid = std::array<Row, CELLS>;

    struct Entry {
        Quad quad;
        std::size_t batch;
    };

    // Marks the footprint of the quad that is being added.
    void trace(const Quad& quad, Box bounds);
    [[nodiscard]] bool touches(const Grid& covered) const;

    // The target is cut into regions, each with a digest of the quads that touch it, in order.
    static constexpr std::size_t REGIONS = 32; // a side
    using Digests = std::array<std::uint64_t, REGIONS * REGIONS>;
    void digest(const Quad& quad, Box bounds, const Paint& paint);
    [[nodiscard]] Box regionBox(std::size_t row, std::size_t column) const;
    void findChanges();

    Box target_;
    Box lastTarget_;
    Digests digests_{};
    Digests lastDigests_{};
    Box changed_;
    std::vector<Box> changedAreas_;
    Point origin_;
    Point cellsPerPixel_;
    Grid footprint_; // only from the first row to the last
    std::size_t firstRow_ = 0;
    std::size_t lastRow_ = 0;
    std::vector<Grid> covered_; // by batch
    std::vector<Entry> entries_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace platform
