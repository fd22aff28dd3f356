#include "platform/desktop/framecopy.hpp"

#include "platform/transform.hpp"

namespace platform {

std::optional<Box> FrameCopy::begin(PixelSize size, Box changed) {
    const Box whole = size.box();
    constexpr double MOST_CHANGED_TO_COPY = 0.25; // of the window's area
    changed = intersect(changed, whole);
    // A frame without a change is drawn as the last was, so that the same frame gives the same pixels.
    const bool isCopied =
        hasArea(changed) ? changed.width() * changed.height() <= MOST_CHANGED_TO_COPY * whole.width() * whole.height()
                         : isCurrent_;
    if (isCopied && !fits(size)) {
        // In the order of the window's own pixels, so that the driver draws the same pixels into either.
        copy_ = createBitmapTexture(renderer_, size.width, size.height, SDL_TEXTUREACCESS_TARGET);
        isCurrent_ = false;
        if (copy_) {
            SDL_SetTextureBlendMode(copy_.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(copy_.get(), SDL_ScaleModeNearest);
        }
    }
    if (!isCopied || !copy_ || SDL_SetRenderTarget(&renderer_, copy_.get()) != 0) {
        isCurrent_ = false;
        return std::nullopt;
    }
    if (!isCurrent_) return whole;
    return hasArea(changed) ? changed : Box{};
}

void FrameCopy::end() {
    SDL_SetRenderTarget(&renderer_, nullptr);
    SDL_RenderCopy(&renderer_, copy_.get(), nullptr, nullptr);
    isCurrent_ = true;
}

bool FrameCopy::fits(PixelSize size) const {
    PixelSize copied;
    return copy_ && SDL_QueryTexture(copy_.get(), nullptr, nullptr, &copied.width, &copied.height) == 0 &&
           copied.width == size.width && copied.height == size.height;
}

} // namespace platform
