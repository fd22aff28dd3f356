/*
 * Handles the text side of web requests: percent coding, form data and the check of an address.
 * parseForm splits at the separators before it decodes, so an encoded "&" or "=" stays inside its
 * name or value.
 */
#include "platform/http.hpp"

#include "platform/ascii.hpp"

#include <charconv>

namespace platform {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (isAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            // Where char is signed, bytes from 0x80 up would be negative and give a bad index;
            // 0xE9 becomes "%E9".
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', DIGITS[byte >> 4], DIGITS[byte & 15]};
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be consumed: "%4g" stops after the 4, so its "%" is kept as it stands.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

Form parseForm(std::string_view text) {
    Form form;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        // The last pair has no "&" after it, hence the minimum.
        text.remove_prefix(std::min(pair.size() + 1, text.size()));
        // A pair without "=" is left out; "a=b=c" gives the name "a" and the value "b=c".
        if (const auto equals = pair.find('='); equals != std::string_view::npos) {
            form.emplace_back(percentDecode(pair.substr(0, equals)), percentDecode(pair.substr(equals + 1)));
        }
    }
    return form;
}

const std::string* findField(const Form& form, std::string_view name) {
    const auto found = std::ranges::find(form, name, &Form::value_type::first);
    return found == form.end() ? nullptr : &found->second;
}

bool isWebAddress(std::string_view url) {
    const std::string start = lowerCase(url.substr(0, 8));
    return (start.starts_with("http://") || start.starts_with("https://")) && std::ranges::none_of(url, isControl);
}

} // namespace platform
