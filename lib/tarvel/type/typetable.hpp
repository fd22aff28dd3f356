// A type table is an enum of constants and, in the same order, an array of their records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ombrax {

// Specialised by each table with its `records`.
template <class Type>
struct TypeTable;

template <class Type>
[[nodiscard]] constexpr const auto& recordOf(Type type) {
    return TypeTable<Type>::records[static_cast<std::size_t>(type)];
}

// The constant of this name.
template <class Type>
[[nodiscard]] constexpr std::optional<Type> findType(std::string_view name) {
    for (const auto& record : TypeTable<Type>::records) {
        if (record.name == name) return record.type;
    }
    return std::nullopt;
}

template <class Type>
[[nodiscard]] consteval bool isInOrder() {
    std::size_t place = 0;
    for (const auto& record : TypeTable<Type>::records) {
        if (static_cast<std::size_t>(record.type) != place++) return false;
    }
    return true;
}

// A record of the five class registries. lib/tarvel/registry joins each to its class.
template <class Type>
struct ClassRecord {
    Type type;
    std::string_view name;
    int code;
    std::string_view asset;      // the class's module
    std::string_view label = {}; // stands for the name in log lines
};

} // namespace ombrax
