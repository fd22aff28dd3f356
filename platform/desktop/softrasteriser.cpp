#include "platform/desktop/softrasteriser.hpp"

#include "platform/transform.hpp"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, r) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

SDL_BlendMode sdlBlendMode(Paint::Blend blend) {
    if (blend == Paint::Blend::Replace) return SDL_BLENDMODE_NONE;
    const SDL_BlendFactor source = blend == Paint::Blend::Multiply ? SDL_BLENDFACTOR_DST_COLOR : SDL_BLENDFACTOR_ONE;
    return SDL_ComposeCustomBlendMode(source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, source,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Mesa's software rasteriser fills a draw call's upright rectangles without their triangles' edge tests, in the
// linear fixed point of its fast path, but only where a tile of 64 pixels holds nothing else, and only for a draw
// whose vertices all lie in the window: it sends any other through its clipper, which makes triangles of the whole.
// Nor does it take more than 4,096 vertices at once and keep them paired. So a rectangle that reaches out of the
// window is cut to the clip, which changes no pixel; a turned quad that does goes alone; and a run is at most
// MOST_QUADS. SDL would join draws of one texture and blend that follow one another, so each is sent on its own. The
// scene is not handed over early to keep rectangles and triangles in tiles apart: each scene wakes all of the
// rasteriser's threads, which in play cost about what the fast path saved in the tiles that they shared.
constexpr std::size_t MOST_QUADS = 682;

Box boundsOf(const Quad& quad) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = quad;
    return {std::min({topLeft.x, topRight.x, bottomLeft.x, bottomRight.x}),
            std::min({topLeft.y, topRight.y, bottomLeft.y, bottomRight.y}),
            std::max({topLeft.x, topRight.x, bottomLeft.x, bottomRight.x}),
            std::max({topLeft.y, topRight.y, bottomLeft.y, bottomRight.y})};
}

bool isInside(Box inner, Box outer) {
    return inner.l >= outer.l && inner.t >= outer.t && inner.r <= outer.r && inner.b <= outer.b;
}

// What the rasteriser fills as a rectangle: one of one colour, its texture laid on it evenly, with the same steps
// along both pairs of sides.
bool isPlainRectangle(const Quad& quad) {
    const Vertex& o = quad[0];
    const Vertex& topRight = quad[1];
    const Vertex& bottomLeft = quad[2];
    const Vertex& bottomRight = quad[3];
    const auto isSameColour = [&o](const Vertex& v) { return v.r == o.r && v.g == o.g && v.b == o.b && v.a == o.a; };
    const bool isEven =
        topRight.u - o.u == bottomRight.u - bottomLeft.u && bottomLeft.u - o.u == bottomRight.u - topRight.u &&
        topRight.v - o.v == bottomRight.v - bottomLeft.v && bottomLeft.v - o.v == bottomRight.v - topRight.v;
    return isRectangle(quad) && isEven && isSameColour(topRight) && isSameColour(bottomLeft) &&
           isSameColour(bottomRight);
}

// A rectangle cut to a box that it overlaps: the texture coordinates of the cut corners follow from its own.
Quad cut(const Quad& quad, Box box) {
    const Vertex& o = quad[0];
    const Vertex& topRight = quad[1];
    const Vertex& bottomLeft = quad[2];
    const double width = double{topRight.x} - o.x;
    const double height = double{bottomLeft.y} - o.y;
    const double uAcross = (double{topRight.u} - o.u) / width, vAcross = (double{topRight.v} - o.v) / width;
    const double uDown = (double{bottomLeft.u} - o.u) / height, vDown = (double{bottomLeft.v} - o.v) / height;
    const auto at = [&](double x, double y) {
        Vertex v = o;
        v.x = static_cast<float>(x);
        v.y = static_cast<float>(y);
        v.u = static_cast<float>(o.u + (x - o.x) * uAcross + (y - o.y) * uDown);
        v.v = static_cast<float>(o.v + (x - o.x) * vAcross + (y - o.y) * vDown);
        return v;
    };
    const double left = std::clamp<double>(o.x, box.l, box.r), right = std::clamp<double>(topRight.x, box.l, box.r);
    const double top = std::clamp<double>(o.y, box.t, box.b), bottom = std::clamp<double>(bottomLeft.y, box.t, box.b);
    return Quad{at(left, top), at(right, top), at(left, bottom), at(right, bottom)};
}

} // namespace

void drawTriangles(SDL_Renderer& renderer, std::span<const Vertex> vertices, SDL_Texture* texture, Paint::Blend blend) {
    if (texture) {
        SDL_SetTextureBlendMode(texture, sdlBlendMode(blend));
    } else {
        SDL_SetRenderDrawBlendMode(&renderer, sdlBlendMode(blend));
    }
    SDL_RenderGeometry(&renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), nullptr, 0);
}

void QuadRuns::draw(SDL_Renderer& renderer, std::span<const Vertex> vertices, Box clip, PixelSize size,
                    SDL_Texture* texture, Paint::Blend blend) {
    const Box window = size.box();
    run_.clear();
    const auto drawAlone = [&](std::span<const Vertex> run) {
        drawTriangles(renderer, run, texture, blend);
        SDL_RenderFlush(&renderer);
    };
    const auto drawRun = [&] {
        if (!run_.empty()) drawAlone(run_);
        run_.clear();
    };
    constexpr std::size_t QUAD_VERTICES = QUAD_TRIANGLES.size();
    for (std::size_t first = 0; first + QUAD_VERTICES <= vertices.size(); first += QUAD_VERTICES) {
        const auto triangles = vertices.subspan(first, QUAD_VERTICES);
        const Quad quad = quadOf(triangles);
        const Box bounds = boundsOf(quad);
        if (!hasArea(intersect(bounds, clip))) continue; // the clip would leave nothing of it
        if (run_.size() == MOST_QUADS * QUAD_VERTICES) drawRun();
        if (isInside(bounds, window)) {
            run_.insert(run_.end(), triangles.begin(), triangles.end());
        } else if (isPlainRectangle(quad)) {
            const Quad inside = cut(quad, clip);
            for (const std::size_t corner : QUAD_TRIANGLES) run_.push_back(inside[corner]);
        } else {
            drawRun();
            drawAlone(triangles);
        }
    }
    drawRun();
}

} // namespace platform
