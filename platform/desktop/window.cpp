#include "platform/desktop/window.hpp"

#include "platform/desktop/assetfolder.hpp"
#include "platform/display.hpp"
#include "platform/transform.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {
namespace {

constexpr int FIRST_SCALE = 2;
// Mesa's software rasteriser settles how many threads it keeps as OpenGL loads, one for each processor unless told.
// Past twelve, a frame here takes no less time, and the threads take more of the processor (docs/performance.md).
constexpr const char* RASTERISER_THREADS = "12";

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, r) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + " (" + SDL_GetError() + ")");
}

SDL_BlendMode sdlBlendMode(Paint::Blend blend) {
    if (blend == Paint::Blend::Replace) return SDL_BLENDMODE_NONE;
    const SDL_BlendFactor source = blend == Paint::Blend::Multiply ? SDL_BLENDFACTOR_DST_COLOR : SDL_BLENDFACTOR_ONE;
    return SDL_ComposeCustomBlendMode(source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, source,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void drawTriangles(SDL_Renderer& renderer, std::span<const Vertex> vertices, SDL_Texture* texture, Paint::Blend blend) {
    if (texture) {
        SDL_SetTextureBlendMode(texture, sdlBlendMode(blend));
    } else {
        SDL_SetRenderDrawBlendMode(&renderer, sdlBlendMode(blend));
    }
    SDL_RenderGeometry(&renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), nullptr, 0);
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
constexpr std::size_t QUAD_VERTICES = 6; // as the batcher lays them out: top left, top right, bottom left twice...

struct Corners {
    const Vertex& topLeft;
    const Vertex& topRight;
    const Vertex& bottomLeft;
    const Vertex& bottomRight;
};

Corners cornersOf(std::span<const Vertex> quad) {
    return {quad[0], quad[1], quad[2], quad[5]};
}

Box boundsOf(const Corners& c) {
    return {std::min({c.topLeft.x, c.topRight.x, c.bottomLeft.x, c.bottomRight.x}),
            std::min({c.topLeft.y, c.topRight.y, c.bottomLeft.y, c.bottomRight.y}),
            std::max({c.topLeft.x, c.topRight.x, c.bottomLeft.x, c.bottomRight.x}),
            std::max({c.topLeft.y, c.topRight.y, c.bottomLeft.y, c.bottomRight.y})};
}

bool isInside(Box inner, Box outer) {
    return inner.l >= outer.l && inner.t >= outer.t && inner.r <= outer.r && inner.b <= outer.b;
}

bool isOneColour(const Corners& c) {
    const auto same = [](const Vertex& a, const Vertex& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    return same(c.topLeft, c.topRight) && same(c.topLeft, c.bottomLeft) && same(c.topLeft, c.bottomRight);
}

// What the rasteriser takes as a rectangle: upright, of one colour, its texture laid on it evenly, with the same steps
// along both pairs of sides.
bool isRectangle(const Corners& c) {
    const Vertex& o = c.topLeft;
    const bool isUpright = o.y == c.topRight.y && o.x == c.bottomLeft.x && c.bottomRight.x == c.topRight.x &&
                           c.bottomRight.y == c.bottomLeft.y && o.x != c.topRight.x && o.y != c.bottomLeft.y;
    const bool isEven = c.topRight.u - o.u == c.bottomRight.u - c.bottomLeft.u &&
                        c.bottomLeft.u - o.u == c.bottomRight.u - c.topRight.u &&
                        c.topRight.v - o.v == c.bottomRight.v - c.bottomLeft.v &&
                        c.bottomLeft.v - o.v == c.bottomRight.v - c.topRight.v;
    return isUpright && isEven && isOneColour(c);
}

// A rectangle cut to a box that it overlaps: the texture coordinates of the cut corners follow from its own.
Quad cut(const Corners& c, Box box) {
    const Vertex& o = c.topLeft;
    const double width = double{c.topRight.x} - o.x;
    const double height = double{c.bottomLeft.y} - o.y;
    const double uAcross = (double{c.topRight.u} - o.u) / width, vAcross = (double{c.topRight.v} - o.v) / width;
    const double uDown = (double{c.bottomLeft.u} - o.u) / height, vDown = (double{c.bottomLeft.v} - o.v) / height;
    const auto at = [&](double x, double y) {
        Vertex v = o;
        v.x = static_cast<float>(x);
        v.y = static_cast<float>(y);
        v.u = static_cast<float>(o.u + (x - o.x) * uAcross + (y - o.y) * uDown);
        v.v = static_cast<float>(o.v + (x - o.x) * vAcross + (y - o.y) * vDown);
        return v;
    };
    const double left = std::clamp<double>(o.x, box.l, box.r), right = std::clamp<double>(c.topRight.x, box.l, box.r);
    const double top = std::clamp<double>(o.y, box.t, box.b), bottom = std::clamp<double>(c.bottomLeft.y, box.t, box.b);
    return Quad{at(left, top), at(right, top), at(left, bottom), at(right, bottom)};
}

// Draws with every blend and both filters, unseen, and waits for it. A driver compiles its code for each at first use,
// which would otherwise be in the middle of play; and it lets go of a destroyed texture only once it has drawn with
// another.
void rehearse(SDL_Renderer& renderer) {
    constexpr int SIDE = 3; // like a page's, no power of two
    constexpr Vertex TRIANGLE[] = {{.x = 0, .y = 0}, {.x = 2, .y = 0}, {.x = 0, .y = 2}};
    // Each keeps its filter: changing one after it has been drawn would need the care that `Window::filter` takes.
    const TexturePtr filtered = createBitmapTexture(renderer, SIDE, SIDE);
    const TexturePtr sharp = createBitmapTexture(renderer, SIDE, SIDE);
    SDL_SetTextureScaleMode(filtered.get(), SDL_ScaleModeLinear);
    SDL_SetTextureScaleMode(sharp.get(), SDL_ScaleModeNearest);
    for (const Paint::Blend blend : {Paint::Blend::Over, Paint::Blend::Multiply, Paint::Blend::Replace}) {
        drawTriangles(renderer, TRIANGLE, nullptr, blend);
        drawTriangles(renderer, TRIANGLE, filtered.get(), blend);
        drawTriangles(renderer, TRIANGLE, sharp.get(), blend);
    }
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(&renderer, &corner, BITMAP_FORMAT, &pixel, sizeof pixel);
}

// A setting of the environment for what the game does itself, unless the player has made it: the programs that the
// game opens keep the player's.
class OwnSetting {
public:
    OwnSetting(const char* name, const char* value)
        : name_(name), isSet_(!std::getenv(name) && setenv(name, value, 1) == 0) {}
    OwnSetting(const OwnSetting&) = delete;
    OwnSetting& operator=(const OwnSetting&) = delete;
    ~OwnSetting() {
        if (isSet_) unsetenv(name_);
    }

private:
    const char* name_;
    bool isSet_;
};

// For the rest of the process: a driver is slow to load, and Mesa's leaks whatever it holds when it is unloaded.
void startVideo(bool isOffscreen) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody would read the quit event
    }
    {
        // Nothing here takes text, so an input method would compose nothing; yet Xlib reads the locale's whole table
        // of compose sequences as SDL opens one.
        const OwnSetting composeTable("XCOMPOSEFILE", "/dev/null");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw failure("cannot reach a display");
    }
    // Without a display server SDL goes offscreen by itself, and the game would run unseen.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("cannot reach a display (neither X11 nor Wayland answers)");
    }
    const OwnSetting threads("LP_NUM_THREADS", RASTERISER_THREADS);
    if (SDL_GL_LoadLibrary(nullptr) != 0) throw failure("cannot load OpenGL");
}

SDL_Window* openWindow(Box visible, const WindowOptions& options) {
    startVideo(options.isOffscreen);
    // Nothing here needs a depth buffer, and Mesa's software OpenGL takes its fast path only without one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // As the renderer will ask for them: it would otherwise close the window and open another.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    const auto width = static_cast<int>(std::lround(visible.width() * FIRST_SCALE));
    const auto height = static_cast<int>(std::lround(visible.height() * FIRST_SCALE));
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw failure("cannot open an OpenGL window");
    SDL_SetWindowMinimumSize(window, width / 4, height / 4);
    return window;
}

SDL_Renderer* openRenderer(SDL_Window& window, bool isOffscreen) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, isOffscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw failure("cannot draw in the window");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        SDL_DestroyRenderer(renderer);
        throw std::runtime_error("OpenGL is needed, but SDL offers only its software renderer, which blends wrongly; "
                                 "install Mesa or a graphics driver, and leave SDL_RENDER_DRIVER unset");
    }
    return renderer;
}

} // namespace

// GLX_MESA_copy_sub_buffer shows a box of the back buffer and leaves that buffer as it is, where swapping leaves it
// undefined. It is used only with Mesa's software rasteriser (GLX_MESA_query_renderer), for which every pixel drawn
// costs the processor, and which has no vertical blank to wait for.
struct Window::PartShown {
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    static std::unique_ptr<PartShown> find() {
        if (SDL_GetCurrentVideoDriver() != std::string_view("x11")) return nullptr;
        const auto function = [](const char* name) { return SDL_GL_GetProcAddress(name); };
        const auto currentContext = reinterpret_cast<void* (*)()>(function("glXGetCurrentContext"));
        const auto currentDisplay = reinterpret_cast<void* (*)()>(function("glXGetCurrentDisplay"));
        const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(function("glXGetCurrentDrawable"));
        const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(function("glXQueryContext"));
        const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(function("glXQueryExtensionsString"));
        const auto queryRenderer =
            reinterpret_cast<int (*)(int, unsigned*)>(function("glXQueryCurrentRendererIntegerMESA"));
        const auto copy = reinterpret_cast<CopySubBuffer>(function("glXCopySubBufferMESA"));
        if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !extensions || !queryRenderer ||
            !copy) {
            return nullptr;
        }
        void* const context = currentContext();
        void* const display = currentDisplay();
        constexpr int GLX_SCREEN = 0x800C;
        int screen = 0;
        if (!context || !display || queryContext(display, context, GLX_SCREEN, &screen) != 0) return nullptr;
        const char* const named = extensions(display, screen);
        const std::string list = ' ' + std::string(named ? named : "") + ' ';
        const auto has = [&](std::string_view name) { return list.find(' ' + std::string(name) + ' ') != list.npos; };
        if (!has("GLX_MESA_copy_sub_buffer") || !has("GLX_MESA_query_renderer")) return nullptr;
        constexpr int GLX_RENDERER_ACCELERATED_MESA = 0x8186;
        unsigned isAccelerated = 1;
        if (!queryRenderer(GLX_RENDERER_ACCELERATED_MESA, &isAccelerated) || isAccelerated != 0) return nullptr;
        return std::make_unique<PartShown>(PartShown{display, currentDrawable(), copy});
    }

    // In pixels from the top left, of a window of that height.
    void show(Box box, int height) const {
        const auto left = static_cast<int>(box.l);
        const auto top = static_cast<int>(box.t);
        copy(display, drawable, left, height - static_cast<int>(box.b), static_cast<int>(box.r) - left,
             static_cast<int>(box.b) - top);
    }

    void* display;
    unsigned long drawable;
    CopySubBuffer copy;
};

Window::Window(const Display& display, AssetFolder& assets, const WindowOptions& options)
    : display_(display), window_(openWindow(display.viewport.visible(), options)),
      renderer_(openRenderer(*window_, options.isOffscreen)), textures_(*renderer_, assets), density_(density()),
      keepingReady_(assets.onKeepReady.listen([this] { reloadTextures(); })), iconFile_(options.iconFile),
      partShown_(options.isDrawnInParts ? PartShown::find() : nullptr) {
    textures_.load(density_);
}

Window::~Window() = default;

void Window::build() {
    // Decoding it would load the decoders, which the first frame does not need.
    if (isPresented_ && !iconFile_.empty()) {
        if (const SurfacePtr icon = loadSurface(std::exchange(iconFile_, {})))
            SDL_SetWindowIcon(window_.get(), icon.get());
    }
    if (density_ != density()) reloadTextures();
    if (drawList_.build(display_, target(), textures_)) isStale_ = true;
    changed_ = uniteAreas(changed_, drawList_.changed());
    if (partShown_)
        changedAreas_.insert(changedAreas_.end(), drawList_.changedAreas().begin(), drawList_.changedAreas().end());
}

void Window::invalidate() {
    isStale_ = true;
    isCopyCurrent_ = false;
    isBackCurrent_ = false;
}

// A frame that differs from the last in a small part draws that part alone, into a copy of the last, and then copies
// that whole, unblended and unfiltered, which a software renderer does in half the time of a full frame of layers.
void Window::submit() {
    if (partShown_) return submitChanges();
    SDL_Renderer* renderer = renderer_.get();
    const PixelSize size = pixelSize();
    fitBuffers(size);
    const Box whole{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    constexpr double MOST_CHANGED_TO_COPY = 0.25; // of the window's area
    const Box changed = intersect(changed_, whole);
    // A frame without a change is drawn as the last was, so that the same frame gives the same pixels.
    const bool isCopied =
        hasArea(changed) ? changed.width() * changed.height() <= MOST_CHANGED_TO_COPY * whole.width() * whole.height()
                         : isCopyCurrent_;
    if (isCopied && !hasCopy(size)) {
        // In the order of the window's own pixels, so that the driver draws the same pixels into either.
        copy_ = createBitmapTexture(*renderer, size.width, size.height, SDL_TEXTUREACCESS_TARGET);
        isCopyCurrent_ = false;
        if (copy_) {
            SDL_SetTextureBlendMode(copy_.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(copy_.get(), SDL_ScaleModeNearest);
        }
    }
    if (isCopied && copy_ && SDL_SetRenderTarget(renderer, copy_.get()) == 0) {
        if (hasArea(changed) || !isCopyCurrent_) drawBatches(isCopyCurrent_ ? changed : whole);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, copy_.get(), nullptr, nullptr);
        isCopyCurrent_ = true;
    } else {
        drawBatches(whole);
        isCopyCurrent_ = false;
    }
    changed_ = {};
    isStale_ = false;
}

// Mesa fits its buffers to the window only as it swaps: a frame drawn before would land in buffers of the old size,
// and what is shown would be out of place. This swap shows the last frame again; the back buffer is then undefined.
bool Window::fitBuffers(PixelSize size) {
    if (size == backSize_) return false;
    if (backSize_.width > 0) SDL_RenderPresent(renderer_.get());
    backSize_ = size;
    return true;
}

// The back buffer holds the last frame: the changes are drawn over it, each where it lies.
void Window::submitChanges() {
    const PixelSize size = pixelSize();
    const Box whole{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    if (fitBuffers(size)) {
        isBackCurrent_ = false;
        toShow_.clear();
    }
    if (!isBackCurrent_ || changedAreas_.size() > Batcher::MOST_AREAS) {
        changedAreas_.assign(1, isBackCurrent_ ? changed_ : whole);
    }
    for (const Box& area : changedAreas_) {
        const Box drawn = intersect(area, whole);
        if (!hasArea(drawn)) continue;
        drawBatches(drawn);
        toShow_.push_back(drawn);
    }
    // Drawn without being shown, as a capture does: what is shown at last is the same.
    if (toShow_.size() > Batcher::MOST_AREAS) toShow_.assign(1, whole);
    isBackCurrent_ = true;
    changedAreas_.clear();
    changed_ = {};
    isStale_ = false;
}

void Window::drawBatches(Box area) {
    SDL_Renderer* renderer = renderer_.get();
    const auto toRect = [](Box box) {
        return SDL_Rect{static_cast<int>(box.l), static_cast<int>(box.t), static_cast<int>(box.width()),
                        static_cast<int>(box.height())};
    };
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    if (!drawList_.isCovered()) {
        const SDL_Rect rect = toRect(area);
        // The same pixels; but a clear needs no code of the driver's, which it would compile for the first frame.
        const PixelSize size = pixelSize();
        if (rect.x == 0 && rect.y == 0 && rect.w == size.width && rect.h == size.height) {
            SDL_RenderClear(renderer);
        } else {
            SDL_RenderFillRect(renderer, &rect);
        }
    } else {
        // What covers the field leaves the bars beside it, which hold whatever the driver left there, such as the
        // pixels of a frame before the window changed its shape.
        const Box field = target();
        const double top = std::max(area.t, field.t);
        const double bottom = std::min(area.b, field.b);
        const std::array<Box, 4> bars{{{area.l, area.t, area.r, std::min(area.b, field.t)},
                                       {area.l, std::max(area.t, field.b), area.r, area.b},
                                       {area.l, top, std::min(area.r, field.l), bottom},
                                       {std::max(area.l, field.r), top, area.r, bottom}}};
        for (const Box& bar : bars) {
            if (!hasArea(bar)) continue;
            const SDL_Rect rect = toRect(bar);
            SDL_RenderFillRect(renderer, &rect);
        }
    }
    for (const auto& [paint, firstVertex, vertexCount, isSharp] : drawList_.batches()) {
        const Box clip = intersect(paint.clip, area);
        if (!hasArea(clip)) continue; // hidden by what follows, or unchanged
        filter(paint.page, isSharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        const SDL_Rect rect = toRect(clip);
        SDL_RenderSetClipRect(renderer, &rect);
        drawQuads(std::span(drawList_.vertices()).subspan(firstVertex, vertexCount), clip,
                  textures_.texture(paint.page), paint.blend);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Window::drawQuads(std::span<const Vertex> vertices, Box clip, SDL_Texture* texture, Paint::Blend blend) {
    SDL_Renderer& renderer = *renderer_;
    const PixelSize size = pixelSize();
    const Box window{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    run_.clear();
    const auto drawAlone = [&](std::span<const Vertex> run) {
        drawTriangles(renderer, run, texture, blend);
        SDL_RenderFlush(&renderer);
    };
    const auto drawRun = [&] {
        if (!run_.empty()) drawAlone(run_);
        run_.clear();
    };
    for (std::size_t first = 0; first + QUAD_VERTICES <= vertices.size(); first += QUAD_VERTICES) {
        const auto quad = vertices.subspan(first, QUAD_VERTICES);
        const Corners corners = cornersOf(quad);
        const Box bounds = boundsOf(corners);
        if (!hasArea(intersect(bounds, clip))) continue; // the clip would leave nothing of it
        if (run_.size() == MOST_QUADS * QUAD_VERTICES) drawRun();
        if (isInside(bounds, window)) {
            run_.insert(run_.end(), quad.begin(), quad.end());
        } else if (isRectangle(corners)) {
            const Quad inside = cut(corners, clip);
            for (const std::size_t corner : {0, 1, 2, 2, 1, 3}) run_.push_back(inside[corner]);
        } else {
            drawRun();
            drawAlone(quad);
        }
    }
    drawRun();
}

bool Window::hasCopy(PixelSize size) const {
    PixelSize copied;
    return copy_ && SDL_QueryTexture(copy_.get(), nullptr, nullptr, &copied.width, &copied.height) == 0 &&
           copied.width == size.width && copied.height == size.height;
}

// Nearest is the cheaper for a software renderer, and gives the same pixels where each texel lands on one.
void Window::filter(int page, SDL_ScaleMode mode) {
    SDL_Texture* texture = textures_.texture(page);
    SDL_ScaleMode current = mode;
    if (!texture || SDL_GetTextureScaleMode(texture, &current) != 0 || current == mode) return;
    SDL_RenderFlush(renderer_.get()); // the change is not queued with the draws
    SDL_SetTextureScaleMode(texture, mode);
    // SDL's OpenGL renderer binds the texture to set its filter, but does not note that it did: the next draw of the
    // texture that it last bound, the copy or another page, would sample this page instead. Binding and unbinding it
    // through SDL leaves nothing bound, as SDL then records.
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) == 0) SDL_GL_UnbindTexture(texture);
}

void Window::present() {
    if (partShown_) {
        SDL_RenderFlush(renderer_.get());
        const int height = pixelSize().height;
        for (const Box& area : toShow_) partShown_->show(area, height);
        toShow_.clear();
    } else {
        SDL_RenderPresent(renderer_.get());
    }
    isPresented_ = true;
}

Bitmap Window::capture() const {
    const PixelSize size = pixelSize();
    Bitmap bitmap(size.width, size.height);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, BITMAP_FORMAT, bitmap.pixels.data(), bitmap.pitch()) != 0) {
        throw failure("cannot read the window's pixels");
    }
    return bitmap;
}

Point Window::toContent(Point share) const {
    const PixelSize size = pixelSize();
    const Box pixels = target();
    const Box visible = display_.viewport.visible();
    return {visible.l + (share.x * size.width - pixels.l) * visible.width() / pixels.width(),
            visible.t + (share.y * size.height - pixels.t) * visible.height() / pixels.height()};
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode.refresh_rate;
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

Box Window::target() const {
    const PixelSize size = pixelSize();
    const Box visible = display_.viewport.visible();
    const double scale = std::min(size.width / visible.width(), size.height / visible.height());
    const double width = std::max(1.0, std::round(visible.width() * scale));
    const double height = std::max(1.0, std::round(visible.height() * scale));
    const double left = std::floor((size.width - width) / 2);
    const double top = std::floor((size.height - height) / 2);
    return {left, top, left + width, top + height};
}

Density Window::density() const {
    const double pixelsPerUnit = target().width() / display_.viewport.visible().width();
    return pixelsPerUnit > 2 ? Density::High : pixelsPerUnit > 1 ? Density::Medium : Density::Low;
}

void Window::reloadTextures() {
    invalidate();
    density_ = density();
    textures_.clear();
    rehearse(*renderer_);
    textures_.load(density_);
}

} // namespace platform
