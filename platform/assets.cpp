/*
 * Sums the advance of each code point, given its follower, into a line's width.
 */
#include "platform/assets.hpp"

#include "platform/utf8.hpp"

namespace platform {

double Font::measure(std::string_view line) const {
    double width = 0;
    forEachCodePoint(line, [&](char32_t code, char32_t next) { width += advance(code, next); });
    return width;
}

} // namespace platform
