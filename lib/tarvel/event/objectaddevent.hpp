// A request for a game object. The event's name, not the type, picks its list and its layer.
#pragma once

#include "lib/tarvel/type/objecttype.hpp"
#include "platform/dispatcher.hpp"

namespace ombrax {

struct Param;

struct ObjectAddEvent {
    EVENT_NAMES(ObjectAddEvent, ADD_TO_BULLET, ADD_TO_BULLETH, ADD_TO_EFFECT, ADD_TO_ENEMY, ADD_TO_ENEMYH,
                ADD_TO_ENEMYGROUND, ADD_TO_ENEMYMIDDLE, ADD_TO_ENEMYGROUP, ADD_TO_WALL, ADD_TO_DUPLICATER, ADD_TO_ITEM,
                ADD_TO_BG1, ADD_TO_BG2, ADD_TO_BG3, ADD_TO_BG4, ADD_TO_BG5);

    Name name;
    ObjectType obj;
    double x = 0;
    double y = 0;
    Param* param = nullptr; // the poster's own record, which the new object writes its defaults into
};

} // namespace ombrax
