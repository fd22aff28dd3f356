// Joins the type tables to their classes. Nothing else in the game knows them all.
#pragma once

#include "lib/tarvel/base/classes.hpp"

namespace ombrax {

[[nodiscard]] ObjectClass classOf(EnemyType type);
[[nodiscard]] ObjectClass classOf(EffectType type);
[[nodiscard]] ObjectClass classOf(WallType type);
[[nodiscard]] ObjectClass classOf(ItemType type);
[[nodiscard]] ObjectClass classOf(BackgroundType type);

[[nodiscard]] Classes gameClasses(Log& log);

} // namespace ombrax
