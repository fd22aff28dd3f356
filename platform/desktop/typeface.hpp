// A font file: its measures, which are the same at every resolution, and its glyphs as pixels.
#pragma once

#include "platform/assets.hpp"
#include "platform/desktop/bitmap.hpp"

#include <memory>

namespace platform {

// White ink, and where its top-left corner lies from the pen's place on the baseline.
struct GlyphBitmap {
    Bitmap ink;
    int left = 0;
    int top = 0;
};

// Measures are in ems. A file that cannot be read has plausible measures and no ink.
class Typeface {
public:
    explicit Typeface(std::string file);
    ~Typeface();

    [[nodiscard]] bool isSound() const;
    [[nodiscard]] double ascent() const { return ascent_; }
    [[nodiscard]] double lineHeight() const { return lineHeight_; }
    [[nodiscard]] double advance(char32_t code, char32_t next);
    [[nodiscard]] GlyphBitmap rasterise(char32_t code, int pixelsPerEm);

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
    double ascent_ = 0.9;
    double lineHeight_ = 1.2;
};

// The one kind of Font that an AssetFolder hands out.
class SizedTypeface final : public Font {
public:
    SizedTypeface(Typeface& typeface, double size) : typeface_(typeface), size_(size) {}

    [[nodiscard]] double size() const override { return size_; }
    [[nodiscard]] double ascent() const override { return typeface_.ascent() * size_; }
    [[nodiscard]] double lineHeight() const override { return typeface_.lineHeight() * size_; }
    [[nodiscard]] double advance(char32_t code, char32_t next) const override {
        return typeface_.advance(code, next) * size_;
    }
    [[nodiscard]] Typeface& typeface() const { return typeface_; }

private:
    Typeface& typeface_;
    double size_;
};

} // namespace platform
