// Digests, unguessable bytes, and their text forms. Raw bytes travel as std::string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

[[nodiscard]] std::string hmacSha1(std::string_view key, std::string_view message);
[[nodiscard]] std::string sha256(std::string_view message);
[[nodiscard]] std::string randomBytes(std::size_t count);

[[nodiscard]] std::string base64(std::string_view bytes);
// In lower case.
[[nodiscard]] std::string hexadecimal(std::string_view bytes);

} // namespace platform
