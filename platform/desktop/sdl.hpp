// Owners of SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, Releaser<SDL_DestroyTexture>>;

// The layout of a Bitmap's pixels.
inline constexpr Uint32 BITMAP_FORMAT = SDL_PIXELFORMAT_ARGB8888;

} // namespace platform
