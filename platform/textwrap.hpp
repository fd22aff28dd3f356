// Breaks a text into lines that fit a width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Font;

// Breaks at line feeds and blanks, and inside a word only when it is wider than a line. An empty text has no lines.
[[nodiscard]] std::vector<std::string> wrapText(const Font& font, std::string_view text, double width);

// One line no wider than the width: control characters become blanks, and what does not fit gives way to "...".
[[nodiscard]] std::string fitText(const Font& font, std::string_view text, double width);

} // namespace platform
