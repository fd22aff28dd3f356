// The fonts by role, the text colours and the per-platform text offsets.
#pragma once

#include "lib/tarvel/type/typetable.hpp"
#include "platform/geometry.hpp"

#include <array>
#include <string>

namespace ombrax {

enum class FontType : std::uint8_t {
    GRA1_FONT,
    UI_FONT1,
    PW_FONT1,
    UI_FONT_1M,
    UI_FONT_1M2,
    UI_FONT_1B,
};

struct FontRecord {
    FontType type;
    std::string_view name;
    int code;
    std::string_view ios;
    std::string_view android = ios;
};

template <>
struct TypeTable<FontType> {
    using enum FontType;
    static constexpr std::array<FontRecord, 6> records{{
        {GRA1_FONT, "GRA1_FONT", 1, "caption"},
        {UI_FONT1, "UI_FONT1", 2, "panel"},
        {PW_FONT1, "PW_FONT1", 3, "gauge"},
        {UI_FONT_1M, "UI_FONT_1M", 4, "Ombrax", "ombrax"},
        {UI_FONT_1M2, "UI_FONT_1M2", 5, "note"},
        {UI_FONT_1B, "UI_FONT_1B", 6, "note-bold"},
    }};
};
static_assert(isInOrder<FontType>());

namespace colorset {
inline constexpr platform::Color LIGHT_BLUE{179, 222, 255};
inline constexpr platform::Color DEEP_BLUE{94, 127, 193};
inline constexpr platform::Color BLACK{0, 0, 0};
inline constexpr platform::Color WHITE{255, 255, 255};
inline constexpr platform::Color NEAR_BLACK{16, 16, 16};
} // namespace colorset

// The text colours by number, from 1.
[[nodiscard]] constexpr platform::Color getColor(std::size_t number) {
    using namespace colorset;
    return std::array{LIGHT_BLUE, DEEP_BLUE, BLACK, WHITE, NEAR_BLACK}[number - 1];
}

// Added to the y of a text, to line it up with its label.
struct AjustSet {
    double score = 0; // also the rate, the stage-clear texts and the revision
    double remain = 0;
    double popupScore = 0;
    double popupRate = 0;
    double meter = 0;
};

class Env;
[[nodiscard]] AjustSet ajustset(const Env& env);

// The name to ask the platform for. The number font has a cut for each phone, which those offsets bring into line.
[[nodiscard]] std::string fontName(const Env& env, FontType font);

} // namespace ombrax
