// Reading UTF-8 that may come from anywhere.
#pragma once

#include <string_view>

namespace platform {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Removes the first character of a text that is not empty. A byte that begins no valid sequence is removed alone and
// reads as the replacement character.
char32_t takeCodePoint(std::string_view& text);

// Calls `visit` with each character and the one after it, which is 0 for the last.
template <class Visitor>
void forEachCodePoint(std::string_view text, Visitor visit) {
    if (text.empty()) return;
    char32_t code = takeCodePoint(text);
    while (!text.empty()) {
        const char32_t next = takeCodePoint(text);
        visit(code, next);
        code = next;
    }
    visit(code, char32_t{0});
}

// Removes the first line and its line feed.
std::string_view takeLine(std::string_view& text);

} // namespace platform
