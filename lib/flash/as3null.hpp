// The marker that stands in a list for a value that is absent.
#pragma once

#include <nlohmann/json.hpp>

namespace ombrax::as3null {

inline constexpr const char* null = "null";

inline bool isNull(const nlohmann::json& value) {
    return value.is_null() || value == null;
}

} // namespace ombrax::as3null
