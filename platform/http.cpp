#include "platform/http.hpp"

#include "platform/ascii.hpp"

namespace platform {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (isAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', DIGITS[byte >> 4], DIGITS[byte & 15]};
        }
    }
    return encoded;
}

bool isWebAddress(std::string_view url) {
    const std::string start = lowerCase(url.substr(0, 8));
    return (start.starts_with("http://") || start.starts_with("https://")) && std::ranges::none_of(url, isControl);
}

} // namespace platform
