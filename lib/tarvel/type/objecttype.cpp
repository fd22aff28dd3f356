/*
 * Finds the name or label of an object type, and the type for a name, through the table of each
 * enum.
 */
#include "lib/tarvel/type/objecttype.hpp"

namespace ombrax {

std::string_view nameOf(ObjectType type) {
    return std::visit([](auto constant) { return recordOf(constant).name; }, type);
}

std::string_view labelOf(ObjectType type) {
    const std::string_view label = std::visit([](auto constant) { return recordOf(constant).label; }, type);
    return label.empty() ? nameOf(type) : label;
}

std::optional<ObjectType> findObjectType(std::string_view name) {
    // The first enum that knows the name wins, in this order; a name unknown to all five gives
    // nullopt.
    if (const auto type = findType<EnemyType>(name)) return *type;
    if (const auto type = findType<EffectType>(name)) return *type;
    if (const auto type = findType<WallType>(name)) return *type;
    if (const auto type = findType<ItemType>(name)) return *type;
    if (const auto type = findType<BackgroundType>(name)) return *type;
    return std::nullopt;
}

} // namespace ombrax
