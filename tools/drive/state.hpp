// What can be seen of a running application from outside.
#pragma once

#include "lib/tarvel/base/field.hpp"

#include <nlohmann/json_fwd.hpp>

namespace ombrax::drive {

class Rig;

struct NamedList {
    const char* name;
    Field::List Field::*list;
    bool isHitTested;
};

inline constexpr NamedList OBJECT_LISTS[] = {
    {"ins_background", &Field::ins_background, false}, {"ins_bullet", &Field::ins_bullet, true},
    {"ins_bulleth", &Field::ins_bulleth, true},        {"ins_enemy", &Field::ins_enemy, true},
    {"ins_enemyh", &Field::ins_enemyh, true},          {"ins_item", &Field::ins_item, true},
    {"ins_duplicater", &Field::ins_duplicater, false}, {"ins_wall", &Field::ins_wall, true},
    {"ins_effect", &Field::ins_effect, false},
};

// Of the game that is shown. It covers all that affects play, and nothing that depends on the quality, such as ids.
[[nodiscard]] std::uint64_t playHash(const Rig& rig);

[[nodiscard]] nlohmann::ordered_json stateOf(const Rig& rig);

// Of the game that is shown: the picture and the drawn box, in the pixels of a shot, of every visible object and shot.
[[nodiscard]] nlohmann::ordered_json looksOf(const Rig& rig);

} // namespace ombrax::drive
