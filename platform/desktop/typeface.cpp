#include "platform/desktop/typeface.hpp"

#include "platform/desktop/library.hpp"
#include "platform/desktop/sdl.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <iostream>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

// SDL_ttf brings a text shaper and what that needs, which the first frame does not.
#define TTF_ENTRIES(ENTRY)                                                                                             \
    ENTRY(TTF_Init)                                                                                                    \
    ENTRY(TTF_OpenFont)                                                                                                \
    ENTRY(TTF_CloseFont)                                                                                               \
    ENTRY(TTF_SetFontHinting)                                                                                          \
    ENTRY(TTF_SetFontSize)                                                                                             \
    ENTRY(TTF_FontAscent)                                                                                              \
    ENTRY(TTF_FontHeight)                                                                                              \
    ENTRY(TTF_GlyphMetrics32)                                                                                          \
    ENTRY(TTF_GetFontKerningSizeGlyphs32)                                                                              \
    ENTRY(TTF_RenderGlyph32_Blended)

OMBRAX_ENTRY_TABLE(TtfLibrary, TTF_ENTRIES);

// Null when SDL_ttf is missing or cannot start, which is said once: then no typeface is sound. Loaded and started with
// the first typeface, and never stopped: SDL_ttf counts its users without a lock, and the last to leave would take
// every other thread's faces with it.
const TtfLibrary* loadedTtf() {
    return openLate<TtfLibrary>("libSDL2_ttf-2.0.so.0", "no text can be drawn", OMBRAX_BIND_ALL(TTF_ENTRIES),
                                [](const TtfLibrary& table) { return table.TTF_Init() == 0; });
}

// Of what exists only once SDL_ttf is loaded.
const TtfLibrary& ttf() {
    return *loadedTtf();
}

// The one FreeType library beneath SDL_ttf lets one thread at a time open or close a face; a face itself is used by the
// thread of the typeface that holds it.
std::mutex& faceListMutex() {
    static std::mutex mutex;
    return mutex;
}

struct FaceCloser {
    void operator()(TTF_Font* face) const {
        const std::lock_guard lock(faceListMutex());
        ttf().TTF_CloseFont(face);
    }
};

using FacePtr = std::unique_ptr<TTF_Font, FaceCloser>;

// SDL_ttf measures in whole pixels, so it is asked at a size where they are negligible.
constexpr int MEASURING_SIZE = 1000;
constexpr double UNKNOWN_ADVANCE = 0.5;

FacePtr openFace(const std::string& file, int size, int hinting) {
    if (!loadedTtf()) return nullptr;
    std::unique_lock lock(faceListMutex());
    FacePtr face(ttf().TTF_OpenFont(file.c_str(), size));
    lock.unlock();
    if (face) ttf().TTF_SetFontHinting(face.get(), hinting);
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
    ascent_ = static_cast<double>(ttf().TTF_FontAscent(faces_->measuring.get())) / MEASURING_SIZE;
    lineHeight_ = static_cast<double>(ttf().TTF_FontHeight(faces_->measuring.get())) / MEASURING_SIZE;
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
        ttf().TTF_GlyphMetrics32(face, code, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second =
            static_cast<double>(pixels + ttf().TTF_GetFontKerningSizeGlyphs32(face, code, next)) / MEASURING_SIZE;
    }
    return entry->second;
}

GlyphBitmap Typeface::rasterise(char32_t code, int pixelsPerEm) {
    if (code <= U' ' || !isSound()) return {};
    // Light hinting fits the strokes to the pixel rows and leaves the measured widths alone.
    if (!faces_->drawing) faces_->drawing = openFace(faces_->file, pixelsPerEm, TTF_HINTING_LIGHT);
    TTF_Font* face = faces_->drawing.get();
    if (!face) return {};
    if (std::exchange(faces_->drawingSize, pixelsPerEm) != pixelsPerEm) ttf().TTF_SetFontSize(face, pixelsPerEm);

    int left = 0;
    int rise = 0;
    ttf().TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &rise, nullptr);
    const SurfacePtr surface(ttf().TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}));
    if (!surface) return {};
    return inkOf(*surface, {std::max(0, -left), std::max(ttf().TTF_FontAscent(face), rise)});
}

} // namespace platform
