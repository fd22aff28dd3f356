// Writing JSON. The library is slow to compile, so no header should include this one.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <string>

namespace platform {

// On one line unless an indent is given. Bytes that are not UTF-8 become the replacement character.
template <class Json>
[[nodiscard]] std::string jsonText(const Json& value, int indent = -1) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// A whole number is written without a point.
[[nodiscard]] inline nlohmann::json jsonNumber(double value) {
    constexpr double EXACT_BELOW = 9e15; // about 2^53
    if (value == std::floor(value) && std::abs(value) < EXACT_BELOW) return static_cast<std::int64_t>(value);
    return value;
}

} // namespace platform
