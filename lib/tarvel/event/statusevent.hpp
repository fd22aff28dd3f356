// What the application, the game status, the player's input and the stages tell each other.
#pragma once

#include "lib/tarvel/type/weapontype.hpp"
#include "lib/util/userdata.hpp"
#include "platform/dispatcher.hpp"

#include <variant>

namespace ombrax {

struct StatusEvent {
    EVENT_NAMES(StatusEvent, API_SUCCESS, API_ERROR, APP_START, APP_EXIT, APP_SUSPEND, APP_RESUME, GAME_START,
                GAME_OVER, ADD_SCORE, DISPLAY_SCORE, DISPLAY_BOOST, DISPLAY_BOOSTENABLE, DISPLAY_RATE, DISPLAY_LIFE,
                DISPLAY_REMAIN, BANISH_BULLET, STAGE_CLEAR_DISPLAY, STAGE_CLEAR, BOSS_DESTROY_1, BOSS_DESTROY_2,
                SCREEN_SHAKE, REPLAY_ALERT, MYSHIP_DAMAGE, MYSHIP_DEAD, MYSHIP_RESTART, MYSHIP_RESTART_FINISH,
                GREENBOOST_HIT, GET_WEAPON, GETED_WEAPON, GET_ITEM, GETED_ITEM, GET_CRUSH, LOST_SHIELD,
                CHANGE_GUAGE_STATUS, PAUSE, RESUME, SHOOT_SWITCH, SHOOT_ON, SHOOT_OFF, BOOST_ON, BOOST_OFF, KEY_CONFIG,
                KEY_CONFIG_CHANGED, KEY_LAYOUT, GAMESCREEN_CHANGE, STAGE1_BG_PAUSE, STAGE1_BG_RESUME, STAGE1_BG_STOP,
                STAGE2_BG_PAUSE, STAGE2_BG_RESUME, STAGE2_BG_STOP, STAGE3_BG_ROTATE_START, STAGE3_BG_ROTATE_END,
                STAGE3_BG_FLUC_START, STAGE3_WALLMOVE, STAGE3_SCROLL, STAGE3_CHANGE_SCENE_READY, STAGE3_CHANGE_SCENE,
                STAGE3_CHANGE_SCENE_AFTER);

    Name name;
    double x = 0; // the value reported: points, a gauge, a colour number, a scroll speed
    double y = 0;
    std::variant<std::monostate, WeaponType, GameScreenPlacement> param; // of GETED_WEAPON and GAMESCREEN_CHANGE
};

} // namespace ombrax
