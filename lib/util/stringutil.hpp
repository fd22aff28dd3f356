// Small text functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrax {

// A number's default text form: at most 14 significant digits, a whole number without a point.
[[nodiscard]] std::string numberText(double value);
// The same with ".0" after a whole number, as score multipliers are shown.
[[nodiscard]] std::string multiplierText(double value);

// The longest runs of characters that are not among the separators. The pieces view the text.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text, std::string_view separators);
[[nodiscard]] std::string zeroPrefix(double value, std::size_t width);

// Each returns the text without its line feeds, web addresses, hashtags or account names.
[[nodiscard]] std::string exclusionCRLF(std::string text);
[[nodiscard]] std::string exclusionURL(std::string text);
[[nodiscard]] std::string exclusionHashTag(std::string text);
[[nodiscard]] std::string exclusionAtAccount(std::string text);

} // namespace ombrax
