// Owners of SDL's objects.
#pragma once

#include "platform/desktop/owned.hpp"

#include <SDL.h>

namespace platform {

using SurfacePtr = Owned<SDL_Surface, SDL_FreeSurface>;
using TexturePtr = Owned<SDL_Texture, SDL_DestroyTexture>;

// The layout of a Bitmap's pixels.
inline constexpr Uint32 BITMAP_FORMAT = SDL_PIXELFORMAT_ARGB8888;

} // namespace platform
