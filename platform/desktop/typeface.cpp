#include "platform/desktop/typeface.hpp"

#include "platform/desktop/sdl.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

using FacePtr = Owned<TTF_Font, TTF_CloseFont>;

// SDL_ttf measures in whole pixels, so it is asked at a size where they are negligible.
constexpr int MEASURING_SIZE = 1000;
constexpr double UNKNOWN_ADVANCE = 0.5;

struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

FacePtr openFace(const std::string& file, int size, int hinting) {
    FacePtr face(TTF_OpenFont(file.c_str(), size));
    if (face) TTF_SetFontHinting(face.get(), hinting);
    return face;
}

// Cuts the ink out of what SDL_ttf drew, which is as high as a line.
GlyphBitmap inkOf(const SDL_Surface& surface, SDL_Point pen) {
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const std::uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24;
    };
    SDL_Rect bounds{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            if (alphaAt(x, y) != 0) SDL_UnionRect(&bounds, &pixel, &bounds);
        }
    }
    GlyphBitmap glyph{Bitmap(bounds.w, bounds.h), bounds.x - pen.x, bounds.y - pen.y};
    for (int y = 0; y < bounds.h; ++y) {
        for (int x = 0; x < bounds.w; ++x) glyph.ink.at(x, y) = alphaAt(bounds.x + x, bounds.y + y) * 0x01010101;
    }
    return glyph;
}

} // namespace

struct Typeface::Faces {
    Library library;
    std::string file;
    FacePtr measuring;
    FacePtr drawing;
    int drawingSize = 0;
    std::unordered_map<std::uint64_t, double> advances; // by pair of characters
};

Typeface::Typeface(std::string file) : faces_(std::make_unique<Faces>()) {
    faces_->file = std::move(file);
    faces_->measuring = openFace(faces_->file, MEASURING_SIZE, TTF_HINTING_NONE);
    if (!isSound()) return;
    ascent_ = static_cast<double>(TTF_FontAscent(faces_->measuring.get())) / MEASURING_SIZE;
    lineHeight_ = static_cast<double>(TTF_FontHeight(faces_->measuring.get())) / MEASURING_SIZE;
}

Typeface::~Typeface() = default;

bool Typeface::isSound() const {
    return faces_->measuring != nullptr;
}

double Typeface::advance(char32_t code, char32_t next) {
    if (code < U' ') return 0;
    if (!isSound()) return UNKNOWN_ADVANCE;
    const auto [entry, isNew] = faces_->advances.try_emplace(std::uint64_t{code} << 32 | next);
    if (isNew) {
        TTF_Font* face = faces_->measuring.get();
        int pixels = 0;
        TTF_GlyphMetrics32(face, code, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<double>(pixels + TTF_GetFontKerningSizeGlyphs32(face, code, next)) / MEASURING_SIZE;
    }
    return entry->second;
}

GlyphBitmap Typeface::rasterise(char32_t code, int pixelsPerEm) {
    if (code <= U' ' || !isSound()) return {};
    // Light hinting fits the strokes to the pixel rows and leaves the measured widths alone.
    if (!faces_->drawing) faces_->drawing = openFace(faces_->file, pixelsPerEm, TTF_HINTING_LIGHT);
    TTF_Font* face = faces_->drawing.get();
    if (!face) return {};
    if (std::exchange(faces_->drawingSize, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(face, pixelsPerEm);

    int left = 0;
    int rise = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &rise, nullptr);
    const SurfacePtr surface(TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}));
    if (!surface) return {};
    return inkOf(*surface, {std::max(0, -left), std::max(TTF_FontAscent(face), rise)});
}

} // namespace platform
