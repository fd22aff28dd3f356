// A constant of any of the five class registries.
#pragma once

#include "lib/tarvel/type/backgroundtype.hpp"
#include "lib/tarvel/type/effecttype.hpp"
#include "lib/tarvel/type/enemytype.hpp"
#include "lib/tarvel/type/itemtype.hpp"
#include "lib/tarvel/type/walltype.hpp"

#include <variant>

namespace ombrax {

using ObjectType = std::variant<EnemyType, EffectType, WallType, ItemType, BackgroundType>;

// The constant's name, and what log lines call it.
[[nodiscard]] std::string_view nameOf(ObjectType type);
[[nodiscard]] std::string_view labelOf(ObjectType type);
[[nodiscard]] std::optional<ObjectType> findObjectType(std::string_view name);

} // namespace ombrax
