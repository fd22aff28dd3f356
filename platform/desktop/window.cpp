#include "platform/desktop/window.hpp"

#include "platform/desktop/assetfolder.hpp"
#include "platform/desktop/glstart.hpp"
#include "platform/display.hpp"
#include "platform/transform.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace platform {
namespace {

// Decoding every picture for another density takes a good part of a second. While the size changes, as it does in
// steps while the player drags an edge of the window, frames are drawn from the pictures at hand, scaled; they are
// decoded anew, away from the frames, once the size has held this long.
constexpr std::chrono::seconds DENSITY_SETTLING{1};
// Of a frame, for uploading the pictures decoded anew; the rest follow in the next frames.
constexpr std::chrono::milliseconds UPLOAD_BUDGET{4};

template <class Value>
bool isReady(const std::future<Value>& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

Window::Window(const Display& display, AssetFolder& assets, const WindowOptions& options)
    : display_(display), window_(openGlWindow(display.viewport.visible(), options)),
      renderer_(openGlRenderer(*window_, options.isOffscreen)), textures_(*renderer_, assets), density_(density()),
      keepingReady_(assets.onKeepReady.listen([this] { reloadTextures(); })), iconFile_(options.iconFile),
      copy_(*renderer_), partShown_(options.isDrawnInParts ? PartShown::find() : nullptr) {
    textures_.load(density_);
}

Window::~Window() = default;

void Window::build() {
    // Decoding it would load the decoders, which the first frame does not need.
    if (isPresented_ && !iconFile_.empty()) {
        if (const SurfacePtr icon = loadSurface(std::exchange(iconFile_, {})))
            SDL_SetWindowIcon(window_.get(), icon.get());
    }
    const PixelSize size = pixelSize();
    const auto now = std::chrono::steady_clock::now();
    if (size != builtSize_) builtSize_ = size, sizeChangedAt_ = now;
    if (isReady(preparing_)) prepared_ = preparing_.get();
    // Pictures prepared for a density that the window no longer has are dropped; the next that holds prepares its own.
    if (prepared_ && prepared_->density != density()) prepared_.reset();
    if (prepared_ && textures_.adopt(*prepared_, UPLOAD_BUDGET)) {
        density_ = prepared_->density;
        prepared_.reset();
        invalidate();
        rehearse(*renderer_);
    }
    if (!preparing_.valid() && !prepared_ && density_ != density() && now - sizeChangedAt_ >= DENSITY_SETTLING) {
        preparing_ = textures_.prepare(density());
    }
    if (drawList_.build(display_, target(), textures_)) isStale_ = true;
    changed_ = uniteAreas(changed_, drawList_.changed());
    if (partShown_) partShown_->add(drawList_.changedAreas());
}

void Window::invalidate() {
    isStale_ = true;
    copy_.invalidate();
    if (partShown_) partShown_->invalidate();
}

void Window::submit() {
    if (partShown_) return submitChanges();
    const PixelSize size = pixelSize();
    fitBuffers(size);
    if (const std::optional<Box> area = copy_.begin(size, changed_)) {
        if (hasArea(*area)) drawBatches(*area);
        copy_.end();
    } else {
        drawBatches(size.box());
    }
    changed_ = {};
    isStale_ = false;
}

// Mesa fits its buffers to the window only as it swaps: a frame drawn before would land in buffers of the old size,
// and what is shown would be out of place. This swap shows the last frame again; the back buffer is then undefined.
// Nor are the buffers fitted until the first draw after it, which itself can be lost: a clear is that draw.
bool Window::fitBuffers(PixelSize size) {
    if (size == backSize_) return false;
    if (backSize_.width > 0) {
        SDL_RenderPresent(renderer_.get());
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_.get());
        SDL_RenderFlush(renderer_.get());
    }
    backSize_ = size;
    return true;
}

// The back buffer holds the last frame: the changes are drawn over it, each where it lies.
void Window::submitChanges() {
    const PixelSize size = pixelSize();
    if (fitBuffers(size)) partShown_->resize();
    for (const Box& area : partShown_->toDraw(changed_, size.box())) drawBatches(area);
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
        quadRuns_.draw(*renderer, std::span(drawList_.vertices()).subspan(firstVertex, vertexCount), clip, pixelSize(),
                       textures_.texture(paint.page), paint.blend);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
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
        partShown_->show(pixelSize().height);
    } else {
        SDL_RenderPresent(renderer_.get());
    }
    isPresented_ = true;
}

Bitmap Window::capture() const {
    const PixelSize size = pixelSize();
    Bitmap bitmap(size.width, size.height);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, BITMAP_FORMAT, bitmap.pixels.data(), bitmap.pitch()) != 0) {
        throw sdlFailure("cannot read the window's pixels");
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
    // What was prepared is for the pictures that were kept ready before.
    if (preparing_.valid()) std::ignore = preparing_.get();
    prepared_.reset();
    invalidate();
    density_ = density();
    textures_.clear();
    rehearse(*renderer_);
    textures_.load(density_);
}

} // namespace platform
