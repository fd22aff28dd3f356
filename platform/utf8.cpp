/*
 * Takes code points and lines off the front of a view, which is shortened in place.
 */
#include "platform/utf8.hpp"

#include <array>
#include <bit>

namespace platform {

// `text` must not be empty. Malformed input costs just its first byte, so a caller's loop always
// advances and decoding resumes at the next byte.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    constexpr std::array<char32_t, 4> SMALLEST{0, 0x80, 0x800, 0x10000}; // by the count of following bytes
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following == 0 || following >= SMALLEST.size() || following > text.size()) return REPLACEMENT_CHARACTER;

    // Keeps the payload bits of the lead: E2 82 AC has two following bytes, so the mask is 0x0F
    // and the result 0x20AC.
    char32_t code = lead & (0x3FU >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        code = code << 6 | (static_cast<char32_t>(byte) & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < SMALLEST[following] || code > 0x10FFFF || isSurrogate) return REPLACEMENT_CHARACTER;
    text.remove_prefix(following);
    return code;
}

std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The line feed is dropped too, if there was one, so "a\n" yields one line and not two.
    text.remove_prefix(line.size() < text.size() ? line.size() + 1 : line.size());
    return line;
}

} // namespace platform
