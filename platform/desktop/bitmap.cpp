#include "platform/desktop/bitmap.hpp"

#include "platform/desktop/library.hpp"
#include "platform/desktop/sdl.hpp"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <fstream>
#include <iostream>

namespace platform {
namespace {

// A web page may name any picture, and a small file can unpack to gigabytes.
constexpr std::uint32_t MAX_SIDE = 4096;

std::uint32_t readBigEndian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(in.get());
    return value;
}

std::optional<PixelSize> sizeIfSound(const std::istream& in, std::uint32_t width, std::uint32_t height) {
    if (!in || width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> readPngSize(std::istream& in) {
    in.seekg(16); // past the signature, and the length and name of the first chunk
    const std::uint32_t width = readBigEndian(in, 4);
    const std::uint32_t height = readBigEndian(in, 4);
    return sizeIfSound(in, width, height);
}

std::optional<PixelSize> readJpegSize(std::istream& in) {
    while (in) {
        const std::uint32_t marker = readBigEndian(in, 2);
        const std::uint32_t length = readBigEndian(in, 2);
        if (marker < 0xFF00 || length < 2) break;
        if (const bool isFrameHeader = marker >= 0xFFC0 && marker <= 0xFFC2; !isFrameHeader) {
            in.ignore(length - 2);
            continue;
        }
        in.ignore(1); // bits per sample
        const std::uint32_t height = readBigEndian(in, 2);
        const std::uint32_t width = readBigEndian(in, 2);
        return sizeIfSound(in, width, height);
    }
    return std::nullopt;
}

std::uint32_t premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 0xFF) return alpha == 0 ? 0 : pixel;
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// A file cut short cannot be drawn, and its header would not tell.
bool endsWith(std::istream& in, std::string_view ending) {
    std::string last(ending.size(), '\0');
    in.clear();
    in.seekg(-static_cast<std::streamoff>(ending.size()), std::ios::end);
    return in.read(last.data(), static_cast<std::streamsize>(last.size())) && last == ending;
}

// SDL_image brings the codecs of every format that it reads, of which the game has two.
#define IMAGE_ENTRIES(ENTRY)                                                                                           \
    ENTRY(IMG_Init)                                                                                                    \
    ENTRY(IMG_Load)                                                                                                    \
    ENTRY(IMG_SavePNG)

OMBRAX_ENTRY_TABLE(ImageLibrary, IMAGE_ENTRIES);

// Null when SDL_image is missing, which is said once: then no picture can be read or written.
const ImageLibrary* loadedImage() {
    return openLate<ImageLibrary>("libSDL2_image-2.0.so.0", "no picture can be read", OMBRAX_BIND_ALL(IMAGE_ENTRIES),
                                  [](const ImageLibrary& table) { table.IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

} // namespace

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

std::optional<PixelSize> readPictureSize(const std::string& file) {
    using namespace std::string_view_literals;
    std::ifstream in(file, std::ios::binary);
    std::optional<PixelSize> size;
    std::string_view ending;
    switch (readBigEndian(in, 2)) {
    case 0x8950:
        size = readPngSize(in);
        ending = "\0\0\0\0IEND\xAE\x42\x60\x82"sv; // the empty last chunk
        break;
    case 0xFFD8:
        size = readJpegSize(in);
        ending = "\xFF\xD9"sv;
        break;
    default: return std::nullopt;
    }
    return size && endsWith(in, ending) ? size : std::nullopt;
}

// SDL's OpenGL renderer asks for a sized format, which Mesa keeps as R, G, B, A, turning each upload around. Asked for
// the unsized one, it keeps the order of the uploads, B, G, R, A, which is also the only order in which its software
// rasteriser samples through its fast path.
TexturePtr createBitmapTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access) {
    TexturePtr texture(SDL_CreateTexture(&renderer, BITMAP_FORMAT, access, width, height));
    SDL_RendererInfo info{};
    if (!texture || SDL_GetRendererInfo(&renderer, &info) != 0 || info.name != std::string_view("opengl"))
        return texture;
    using TexImage = void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    const auto texImage = reinterpret_cast<TexImage>(SDL_GL_GetProcAddress("glTexImage2D"));
    float widthShare = 0, heightShare = 0; // of the texture's own size that the picture takes
    if (texImage && SDL_GL_BindTexture(texture.get(), &widthShare, &heightShare) == 0) {
        // A texture in SDL's other target, or padded to a power of two, stays as it is.
        if (widthShare == 1 && heightShare == 1)
            texImage(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
        SDL_GL_UnbindTexture(texture.get());
    }
    return texture;
}

SurfacePtr loadSurface(const std::string& file) {
    return SurfacePtr(loadedImage() ? loadedImage()->IMG_Load(file.c_str()) : nullptr);
}

std::optional<Bitmap> decodePicture(const std::string& file, int margin) {
    SurfacePtr surface = loadSurface(file);
    // SDL_ConvertPixels knows neither palettes nor colour keys.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), BITMAP_FORMAT, 0));
    }
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w + 2 * margin, surface->h + 2 * margin);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          BITMAP_FORMAT, &bitmap.at(margin, margin), bitmap.pitch()) != 0) {
        return std::nullopt;
    }
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), premultiplied);
    return bitmap;
}

bool writePng(const Bitmap& bitmap, const std::string& file) {
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 24, SDL_PIXELFORMAT_RGB24));
    return surface &&
           SDL_ConvertPixels(bitmap.width, bitmap.height, BITMAP_FORMAT, bitmap.pixels.data(), bitmap.pitch(),
                             SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
           loadedImage() && loadedImage()->IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace platform
