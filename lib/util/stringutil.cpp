/*
 * Formats numbers and splits or strips text. The functions keep no state; those that strip work on
 * their own copy of the text and erase in place, searching on from the last cut.
 */
#include "lib/util/stringutil.hpp"

#include "platform/ascii.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace ombrax {
namespace {

using platform::isAlphanumeric;
using platform::isSpace;

bool isUrlCharacter(char c) {
    return isAlphanumeric(c) || std::string_view("-_.!~*'();/?:&=+$,%#@").find(c) != std::string_view::npos;
}

std::size_t endOfRun(const std::string& text, std::size_t from, bool (*belongs)(char)) {
    while (from < text.size() && belongs(text[from])) ++from;
    return from;
}

// Removes every word that starts with the mark, with the white space around it.
std::string withoutMarked(std::string text, char mark) {
    // After a cut, the search resumes at the character that followed, so adjoining words such as
    // #a#b both go. The text on either side closes up: "hi #tag you" becomes "hiyou".
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        const std::size_t end = endOfRun(text, at + 1, isAlphanumeric);
        if (end == at + 1) {
            // A mark with no letter or digit after it stays, and without this step the search
            // would find it again for ever.
            ++at;
            continue;
        }
        while (at > 0 && isSpace(text[at - 1])) --at;
        text.erase(at, endOfRun(text, end, isSpace) - at);
    }
    return text;
}

} // namespace

std::string numberText(double value) {
    std::array<char, 32> buffer{};
    // The general format turns to an exponent once a number has more than 14 digits before the
    // point, so 1e14 becomes 1e+14.
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, 14).ptr};
}

std::string multiplierText(double value) {
    return numberText(value) + (value == std::floor(value) ? ".0" : "");
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string zeroPrefix(double value, std::size_t width) {
    const std::string text = numberText(value);
    // The min keeps the unsigned subtraction from wrapping when the text is already wider. 7 at
    // width 3 gives 007.
    return std::string(width - std::min(width, text.size()), '0') + text;
}

std::string exclusionCRLF(std::string text) {
    std::erase(text, '\n');
    return text;
}

std::string exclusionURL(std::string text) {
    for (std::size_t at = text.find("http"); at != std::string::npos; at = text.find("http", at)) {
        const std::string_view rest = std::string_view(text).substr(at);
        if (!rest.starts_with("http://") && !rest.starts_with("https://")) {
            ++at;
            continue;
        }
        // Measured before the start steps back, since a space there would end the run at once. One
        // space in front is removed and any behind stays, which keeps the neighbouring words
        // apart.
        const std::size_t end = endOfRun(text, at, isUrlCharacter);
        if (at > 0 && isSpace(text[at - 1])) --at;
        text.erase(at, end - at);
    }
    return text;
}

std::string exclusionHashTag(std::string text) {
    return withoutMarked(std::move(text), '#');
}

std::string exclusionAtAccount(std::string text) {
    return withoutMarked(std::move(text), '@');
}

} // namespace ombrax
