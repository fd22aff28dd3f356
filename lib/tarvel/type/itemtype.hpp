// The one item: the capsule that carries a colour, any of the four.
#pragma once

#include "lib/tarvel/type/typetable.hpp"

#include <array>

namespace ombrax {

enum class ItemType : std::uint8_t {
    CAPSULE_RED,
};

template <>
struct TypeTable<ItemType> {
    using enum ItemType;
    static constexpr std::array<ClassRecord<ItemType>, 1> records{{
        {CAPSULE_RED, "CAPSULE_RED", 1, "lib.tarvel.myship.myitem"},
    }};
};
static_assert(isInOrder<ItemType>());

} // namespace ombrax
