/*
 * Fits text to a width by measuring ever longer prefixes, one code point at a time. `wrapText`
 * cuts each paragraph into lines with `fittingLength`, and `fitText` keeps a single line.
 */
#include "platform/textwrap.hpp"

#include "platform/ascii.hpp"
#include "platform/assets.hpp"
#include "platform/utf8.hpp"

namespace platform {
namespace {

// The length in bytes of the first line of a paragraph: at least one character.
std::size_t fittingLength(const Font& font, std::string_view paragraph, double width) {
    std::size_t length = 0;
    for (std::string_view rest = paragraph; !rest.empty();) {
        takeCodePoint(rest);
        const std::size_t longer = paragraph.size() - rest.size();
        if (length > 0 && font.measure(paragraph.substr(0, longer)) > width) {
            // The search includes the character that did not fit: if "ab" fits and "ab " does not,
            // the break is at 2. A blank at 0 is passed over, since a length of 0 would keep
            // `wrapText` looping forever.
            const std::size_t blank = paragraph.rfind(' ', length);
            return blank == std::string_view::npos || blank == 0 ? length : blank;
        }
        length = longer;
    }
    return length;
}

} // namespace

std::vector<std::string> wrapText(const Font& font, std::string_view text, double width) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::string_view paragraph = takeLine(text);
        // Runs once even for an empty paragraph, so a blank line in the text stays a blank line.
        do {
            const std::size_t length = fittingLength(font, paragraph, width);
            lines.emplace_back(paragraph.substr(0, length));
            paragraph.remove_prefix(length);
            while (paragraph.starts_with(' ')) paragraph.remove_prefix(1);
        } while (!paragraph.empty());
    }
    return lines;
}

std::string fitText(const Font& font, std::string_view text, double width) {
    constexpr std::size_t MAX_BYTES = 1000; // characters without width must not keep it going
    std::string line;
    std::string shortened;
    while (!text.empty()) {
        // Remembers the longest start that leaves room for the dots. At one unit a character and a
        // width of 5, "abcdef" becomes "ab..."; the result is empty when not even the dots fit.
        if (font.measure(line + "...") <= width) shortened = line + "...";
        const std::string_view before = text;
        takeCodePoint(text);
        line += isControl(before.front()) ? " " : before.substr(0, before.size() - text.size());
        if (font.measure(line) > width || line.size() > MAX_BYTES) return shortened;
    }
    return line;
}

} // namespace platform
