#include "platform/drawlist.hpp"

#include "platform/display.hpp"
#include "platform/transform.hpp"
#include "platform/utf8.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace platform {
namespace {

// From this many pixels on, the cheapest way to fill a shape is worth a batch of its own.
constexpr double LARGE_AREA = 200 * 200;
// Text up to this size is rasterised for its exact size; above it in steps, and above the limit it is magnified.
constexpr double EXACT_PIXELS_PER_EM = 64;
constexpr double PIXELS_PER_EM_STEP = 16;
constexpr double MAX_PIXELS_PER_EM = 256;

using Corners = std::array<Point, 4>; // top left, top right, bottom left, bottom right

// Channels from 0 to 1.
struct Tint {
    float r = 1, g = 1, b = 1, a = 1;

    [[nodiscard]] Tint times(Color color, double alpha) const {
        const auto share = [](int channel) { return static_cast<float>(std::clamp(channel, 0, 255)) / 255; };
        return {r * share(color.r), g * share(color.g), b * share(color.b),
                a * share(color.a) * static_cast<float>(std::min(alpha, 1.0))};
    }
};

// What a node inherits from its groups.
struct Context {
    Transform toPixels;
    Tint tint;
    BlendMode blendMode = BlendMode::Normal;
    Box clip;
};

Corners cornersOf(Box box) {
    return {{{box.l, box.t}, {box.r, box.t}, {box.l, box.b}, {box.r, box.b}}};
}

Corners mapped(Corners corners, const Transform& transform) {
    for (Point& corner : corners) corner = transform.apply(corner);
    return corners;
}

Box boundsOf(const Corners& c) {
    return {std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
            std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
}

Box rounded(Box box) {
    return {std::round(box.l), std::round(box.t), std::round(box.r), std::round(box.b)};
}

double lengthOf(Point v) {
    return std::hypot(v.x, v.y);
}

Point scaled(Point v, double factor) {
    return {v.x * factor, v.y * factor};
}

Vertex colored(Tint tint, BlendMode blendMode) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): a share is never negative, and lround is a call for each channel
    const auto byte = [](float share) { return static_cast<std::uint8_t>(share * 255 + 0.5F); };
    return {.r = byte(tint.r * tint.a),
            .g = byte(tint.g * tint.a),
            .b = byte(tint.b * tint.a),
            .a = blendMode == BlendMode::Add ? std::uint8_t{0} : byte(tint.a)};
}

// The frames of a sheet touch, and filtering reaches half a texel around each pixel's centre. This draws one axis of a
// frame, placed from pixel `from` to pixel `to`, in by just so much that the outermost pixels stay clear of the
// neighbours: not at all where texels and pixels line up.
void keepInsideFrame(double& low, double& high, double from, double to) {
    const double texelsPerPixel = (high - low) / std::abs(to - from);
    const auto inset = [&](double edge, double otherEdge) {
        const double inward = edge < otherEdge ? edge : -edge;
        const double toFirstCentre = std::ceil(inward - 0.5) + 0.5 - inward;
        const double overreach = 0.5 - toFirstCentre * texelsPerPixel;
        return std::max(0.0, overreach * (1 + 1.0 / 16)); // with a margin for the rasteriser's rounding
    };
    low += inset(from, to);
    high -= inset(to, from);
}

Box texelsOf(const Image& image, const Region& region, const Corners& corners, bool isUpright) {
    const Picture& picture = image.picture();
    const Box whole{0, 0, picture.width, picture.height};
    const Box source = intersect(image.source(), whole);
    if (source == whole) return region.whole;

    const double across = region.whole.width() / picture.width;
    const double down = region.whole.height() / picture.height;
    Box texels{region.whole.l + source.l * across, region.whole.t + source.t * down, region.whole.l + source.r * across,
               region.whole.t + source.b * down};
    if (!isUpright) return {texels.l + 0.5, texels.t + 0.5, texels.r - 0.5, texels.b - 0.5};
    keepInsideFrame(texels.l, texels.r, corners[0].x, corners[3].x);
    keepInsideFrame(texels.t, texels.b, corners[0].y, corners[3].y);
    return texels;
}

// Whether the centre of every pixel falls on the centre of a texel, so that filtering has nothing to blend.
bool isTexelForPixel(const Corners& corners, Box texels) {
    constexpr double TOLERANCE = 1.0 / 512; // of a texel
    const auto isWhole = [](double value) { return std::abs(value - std::round(value)) < TOLERANCE; };
    const auto isAligned = [&](double from, double to, double low, double high) {
        const double step = to > from ? 1 : -1; // a mirrored picture steps back through its texels
        return std::abs(high - low - step * (to - from)) < TOLERANCE && isWhole(low - step * from);
    };
    return corners[0].y == corners[1].y && corners[0].x == corners[2].x &&
           isAligned(corners[0].x, corners[1].x, texels.l, texels.r) &&
           isAligned(corners[0].y, corners[2].y, texels.t, texels.b);
}

// Where a part of a box falls, when the whole box falls on these corners.
Corners cornersOfPart(Box part, Box whole, const Corners& corners) {
    if (part == whole) return corners;
    const Transform toCorners{scaled(corners[1] - corners[0], 1 / whole.width()),
                              scaled(corners[2] - corners[0], 1 / whole.height()), corners[0]};
    return mapped(cornersOf({part.l - whole.l, part.t - whole.t, part.r - whole.l, part.b - whole.t}), toCorners);
}

// From a point of a stroke to the stroke's left edge, for a half-width of 1, where two unit directions meet.
Point mitre(Point in, Point out) {
    const double spread = std::max(1 + in.x * out.x + in.y * out.y, 0.25); // held, so that a hairpin makes no spike
    return scaled({in.y + out.y, -(in.x + out.x)}, 1 / spread);
}

class Builder {
public:
    Builder(Batcher& batcher, TextureSource& textures) : batcher_(batcher), textures_(textures) {}

    void add(const Node& node, const Context& outer) {
        if (!node.isVisible || !(node.alpha > 0)) return;
        const Context context{outer.toPixels * node.transform(), outer.tint.times(node.fillColor, node.alpha),
                              node.blendMode == BlendMode::Inherit ? outer.blendMode : node.blendMode, outer.clip};
        switch (node.kind()) {
        case Node::Kind::Group: return addGroup(static_cast<const Group&>(node), context);
        case Node::Kind::Image: return addImage(static_cast<const Image&>(node), context);
        case Node::Kind::Text: return addText(static_cast<const Text&>(node), context);
        case Node::Kind::Line: return addLine(static_cast<const Line&>(node), context);
        case Node::Kind::Rect:
            return addShape(cornersOf(node.localBounds()), context,
                            outer.tint.times(static_cast<const Rect&>(node).bottomColor(), node.alpha));
        }
    }

private:
    void addGroup(const Group& group, Context context) {
        if (group.mask()) context.clip = intersect(context.clip, rounded(context.toPixels.apply(*group.mask())));
        if (!hasArea(context.clip)) return;
        for (const Node* child = group.firstChild(); child; child = child->nextSibling()) add(*child, context);
    }

    void addImage(const Image& image, const Context& context) {
        const Corners corners = mapped(cornersOf(image.localBounds()), context.toPixels);
        const double area = areaInView(corners, context);
        if (area == 0) return;
        const Region& region = textures_.region(image.picture());
        if (!hasArea(region.texels)) return;
        const Box shown = texelsOf(image, region, corners, context.toPixels.isUpright());
        const Box texels = intersect(shown, region.texels);
        if (!hasArea(texels)) return;
        const Corners kept = cornersOfPart(texels, shown, corners);
        setPaint(region.page, context, region.isOpaque && context.tint.a == 1 && area >= LARGE_AREA);
        if (region.inked.empty() || texels != region.texels || !context.toPixels.isUpright()) {
            addQuad(kept, coordinatesOf(texels, region), context, context.tint, isTexelForPixel(kept, texels));
        } else {
            addInkedParts(region, kept, context);
        }
    }

    // Clear pixels cost a software rasteriser as much as any, and frames and layers of scenery are mostly clear.
    void addInkedParts(const Region& region, const Corners& corners, const Context& context) {
        const Transform toPage{.origin = {region.texels.l, region.texels.t}};
        for (const Box& part : region.inked) {
            const Box texels = toPage.apply(part);
            const Corners partCorners = cornersOfPart(texels, region.texels, corners);
            addQuad(partCorners, coordinatesOf(texels, region), context, context.tint,
                    isTexelForPixel(partCorners, texels));
        }
    }

    void addText(const Text& text, const Context& context) {
        if (areaInView(mapped(cornersOf(text.localBounds()), context.toPixels), context) == 0) return;
        const Font& font = text.font();
        const Transform& toPixels = context.toPixels;
        const double scale = lengthOf(toPixels.down);
        const double wanted = font.size() * scale;
        if (!(wanted >= 1)) return;
        const bool isExact = wanted <= EXACT_PIXELS_PER_EM;
        const double pixelsPerEm =
            isExact ? std::round(wanted)
                    : std::min(std::ceil(wanted / PIXELS_PER_EM_STEP) * PIXELS_PER_EM_STEP, MAX_PIXELS_PER_EM);
        // Plain text is laid on the pixel grid, texel for pixel; the whole moves first, so that letters never jostle.
        const bool isOnGrid = isExact && toPixels.isUpright() && toPixels.across.x == scale && toPixels.down.y > 0;
        const double unitsPerTexel = font.size() / pixelsPerEm;
        const auto texelsToPixels = [&](Point pen) {
            if (!isOnGrid) return toPixels * Transform{{unitsPerTexel, 0}, {0, unitsPerTexel}, pen};
            return Transform{.origin = {std::round(toPixels.origin.x) + std::round(pen.x * scale),
                                        std::round(toPixels.origin.y) + std::round(pen.y * scale)}};
        };

        Point pen{0, font.ascent()};
        for (std::string_view rest = text.text(); !rest.empty(); pen = {0, pen.y + font.lineHeight()}) {
            forEachCodePoint(takeLine(rest), [&](char32_t code, char32_t next) {
                addGlyph(textures_.glyph(font, code, static_cast<int>(pixelsPerEm)), texelsToPixels(pen), context);
                pen.x += font.advance(code, next);
            });
        }
    }

    void addGlyph(const Glyph& glyph, const Transform& texelsToPixels, const Context& context) {
        const Box texels = glyph.region.texels;
        const Box ink{glyph.offset.x, glyph.offset.y, glyph.offset.x + texels.width(),
                      glyph.offset.y + texels.height()};
        const Corners corners = mapped(cornersOf(ink), texelsToPixels);
        if (!hasArea(texels)) return;
        setPaint(glyph.region.page, context, false);
        addQuad(corners, coordinatesOf(texels, glyph.region), context, context.tint, isTexelForPixel(corners, texels));
    }

    // Strokes meet in mitres, so that a translucent line is nowhere drawn twice. Open ends are square.
    void addLine(const Line& line, const Context& context) {
        const auto points = line.points();
        if (points.size() < 2) return;
        const std::size_t last = points.size() - 2;
        const bool isClosed = points.front() == points.back();
        const double half = std::max(line.strokeWidth(), 1 / lengthOf(context.toPixels.down)) / 2;
        const auto direction = [&](std::size_t stroke) {
            const Point v = points[stroke + 1] - points[stroke];
            return v == Point{} ? v : scaled(v, 1 / lengthOf(v));
        };
        for (std::size_t i = 0; i <= last; ++i) {
            const Point along = direction(i);
            const bool isOpenBefore = i == 0 && !isClosed;
            const bool isOpenAfter = i == last && !isClosed;
            const Point from = points[i] - scaled(along, isOpenBefore ? half : 0);
            const Point to = points[i + 1] + scaled(along, isOpenAfter ? half : 0);
            const Point fromSide = scaled(mitre(isOpenBefore ? along : direction(i == 0 ? last : i - 1), along), half);
            const Point toSide = scaled(mitre(along, isOpenAfter ? along : direction(i == last ? 0 : i + 1)), half);
            addShape({from + fromSide, to + toSide, from - fromSide, to - toSide}, context, context.tint);
        }
    }

    // A small shape borrows the white texel of the page in use, so that it does not break the batch.
    void addShape(const Corners& local, const Context& context, Tint bottom) {
        const Corners corners = mapped(local, context.toPixels);
        const double area = areaInView(corners, context);
        if (area == 0 || (context.tint.a == 0 && bottom.a == 0)) return;
        const bool isLarge = area >= LARGE_AREA;
        const int page = isLarge ? Paint::NO_PAGE : paint_.page;
        const Point white = page == Paint::NO_PAGE ? Point{} : textures_.white(page);
        setPaint(page, context, page == Paint::NO_PAGE && context.tint.a == 1 && bottom.a == 1);
        addQuad(corners, {white.x, white.y, white.x, white.y}, context, bottom, true);
    }

    // Of the upright box around the corners; 0 also when they are not numbers.
    static double areaInView(const Corners& corners, const Context& context) {
        const Box inView = intersect(boundsOf(corners), context.clip);
        return hasArea(inView) ? inView.width() * inView.height() : 0;
    }

    static Box coordinatesOf(Box texels, const Region& region) {
        const Point step = region.perTexel;
        return {texels.l * step.x, texels.t * step.y, texels.r * step.x, texels.b * step.y};
    }

    void setPaint(int page, const Context& context, bool hidesWhatIsBelow) {
        Paint::Blend blend = context.blendMode == BlendMode::Multiply ? Paint::Blend::Multiply : Paint::Blend::Over;
        if (hidesWhatIsBelow && context.blendMode == BlendMode::Normal) blend = Paint::Blend::Replace;
        paint_ = {page, blend, context.clip};
    }

    // Shades from the context's tint at the top to `bottom`. A sharp quad may be drawn without filtering.
    void addQuad(const Corners& corners, Box coordinates, const Context& context, Tint bottom, bool isSharp) {
        const Box inView = intersect(boundsOf(corners), context.clip);
        if (!hasArea(inView)) return;
        const Vertex upper = colored(context.tint, context.blendMode);
        const Vertex lower = colored(bottom, context.blendMode);
        const Corners uv = cornersOf(coordinates);
        Quad quad{upper, upper, lower, lower};
        for (std::size_t i = 0; i < quad.size(); ++i) {
            quad[i].x = static_cast<float>(corners[i].x);
            quad[i].y = static_cast<float>(corners[i].y);
            quad[i].u = static_cast<float>(uv[i].x);
            quad[i].v = static_cast<float>(uv[i].y);
        }
        batcher_.add(quad, inView, paint_, isSharp);
    }

    Batcher& batcher_;
    TextureSource& textures_;
    Paint paint_;
};

// The whole pixels of which an upright rectangle drawn without blending surely takes the centres, within its clip.
std::optional<Box> pixelsHidden(const Quad& quad, Box clip) {
    if (!isRectangle(quad)) return std::nullopt;
    const Vertex& topLeft = quad[0];
    const Vertex& bottomRight = quad[3];
    constexpr double MARGIN = 1.0 / 16; // for the rasteriser's rounding
    const auto first = [](double edge) { return std::ceil(edge - 0.5 + MARGIN); };
    const auto end = [](double edge) { return std::floor(edge - 0.5 - MARGIN) + 1; };
    const Box pixels = intersect({first(std::min(topLeft.x, bottomRight.x)), first(std::min(topLeft.y, bottomRight.y)),
                                  end(std::max(topLeft.x, bottomRight.x)), end(std::max(topLeft.y, bottomRight.y))},
                                 clip);
    return hasArea(pixels) ? std::optional(pixels) : std::nullopt;
}

// Whether the boxes together cover the target: in each band between their top and bottom edges, their runs must.
bool areCovering(std::vector<Box> boxes, Box target) {
    std::vector<double> edges{target.t, target.b};
    for (const Box& box : boxes) edges.insert(edges.end(), {box.t, box.b});
    std::ranges::sort(edges);
    std::ranges::sort(boxes, {}, &Box::l);
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        if (edges[i] < target.t || edges[i + 1] > target.b || edges[i] == edges[i + 1]) continue;
        double reached = target.l;
        for (const Box& box : boxes) {
            if (box.t <= edges[i] && box.b >= edges[i + 1] && box.l <= reached) reached = std::max(reached, box.r);
        }
        if (reached < target.r) return false;
    }
    return true;
}

// What a later batch draws over without blending, an earlier one need not fill: its clip gives up every strip along
// an edge that such a box spans. The boxes are gathered from the last batch back, and `hiddenAfter` tells by batch how
// many of them its successors give.
void clipToWhatShows(std::vector<Batch>& batches, std::span<const Box> hidden,
                     std::span<const std::size_t> hiddenAfter) {
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        Box& clip = batches[batch].paint.clip;
        for (bool isShrinking = true; isShrinking && hasArea(clip);) {
            isShrinking = false;
            for (const Box& box : hidden.first(hiddenAfter[batch])) {
                const Box before = clip;
                if (box.l <= clip.l && box.r >= clip.r) {
                    if (box.t <= clip.t && box.b > clip.t) clip.t = std::min(box.b, clip.b);
                    if (box.b >= clip.b && box.t < clip.b) clip.b = std::max(box.t, clip.t);
                }
                if (box.t <= clip.t && box.b >= clip.b) {
                    if (box.l <= clip.l && box.r > clip.l) clip.l = std::min(box.r, clip.r);
                    if (box.r >= clip.r && box.l < clip.r) clip.r = std::max(box.l, clip.l);
                }
                isShrinking = isShrinking || clip != before;
            }
        }
    }
}

} // namespace

bool DrawList::build(const Display& display, Box target, TextureSource& textures) {
    const Box visible = display.viewport.visible();
    const double scale = std::max(target.width() / visible.width(), target.height() / visible.height());
    const Point origin = Point{target.l, target.t} - scaled({visible.l, visible.t}, scale);
    const Context root{.toPixels = {{scale, 0}, {0, scale}, origin}, .clip = target};
    batcher_.begin(target);
    Builder builder(batcher_, textures);
    builder.add(display.stage, root);
    builder.add(display.overlay, root);
    batcher_.end();
    hideWhatIsCovered(target);
    const bool hasChanged = batcher_.vertices() != lastVertices_ || batcher_.batches() != lastBatches_;
    if (hasChanged) {
        lastVertices_ = batcher_.vertices();
        lastBatches_ = batcher_.batches();
    }
    return hasChanged;
}

void DrawList::hideWhatIsCovered(Box target) {
    std::vector<Batch>& batches = batcher_.batches();
    // By batch, how many of the boxes hidden are hidden by the batches after it.
    std::vector<std::size_t> hiddenAfter(batches.size());
    std::vector<Box> hidden;
    for (std::size_t batch = batches.size(); batch-- > 0;) {
        hiddenAfter[batch] = hidden.size();
        const Batch& drawn = batches[batch];
        if (drawn.paint.blend != Paint::Blend::Replace) continue;
        const std::span<const Vertex> vertices(batcher_.vertices().data() + drawn.firstVertex, drawn.vertexCount);
        for (std::size_t quad = 0; quad < vertices.size(); quad += QUAD_TRIANGLES.size()) {
            if (const auto pixels = pixelsHidden(quadOf(vertices.subspan(quad)), drawn.paint.clip))
                hidden.push_back(*pixels);
        }
    }
    isCovered_ = areCovering(hidden, target);
    clipToWhatShows(batches, hidden, hiddenAfter);
}

} // namespace platform
