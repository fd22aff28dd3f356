// Owners of SDL's objects.
#pragma once

#include "platform/desktop/owned.hpp"

#include <SDL.h>

#include <string>

namespace platform {

using SurfacePtr = Owned<SDL_Surface, SDL_FreeSurface>;
using TexturePtr = Owned<SDL_Texture, SDL_DestroyTexture>;

// A PNG or JPEG file as it is, its colours not premultiplied. Null when it is missing or broken.
[[nodiscard]] SurfacePtr loadSurface(const std::string& file);

// The layout of a Bitmap's pixels.
inline constexpr Uint32 BITMAP_FORMAT = SDL_PIXELFORMAT_ARGB8888;

// A texture of Bitmaps, kept by the driver in their own order where it can be asked to. Null when it cannot be made.
[[nodiscard]] TexturePtr createBitmapTexture(SDL_Renderer& renderer, int width, int height,
                                             SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC);

} // namespace platform
