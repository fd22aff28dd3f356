// The sound effects.
#pragma once

#include "lib/tarvel/type/typetable.hpp"

#include <array>

namespace ombrax {

// The values count up from 0 without gaps and serve as indexes into the records: BOMB_1 is 12, so
// recordOf reads records[12]. An explicit value on a constant would break that lookup.
enum class SEType : std::uint8_t {
    NORMAL_SHOT,
    NORMAL_BOOST,
    BOOST_ENABLED,
    BOOST_DISABLE,
    MY_DAMAGE,
    MY_DEAD,
    MY_RESTART,
    GET_CUPSULE,
    DISCOVER_ITEM,
    DAMAGE,
    DAMAGE_2,
    NO_DAMAGE,
    BOMB_1,
    BOMB_2,
    BOMB_3,
    BOMB_4,
    BOMB_5,
    EMEMY_SHOT_1,
    EMEMY_SHOT_2,
    EMEMY_SHOT_3,
    EMEMY_SHOT_4,
    EMEMY_SHOT_5,
    EMEMY_JUMP,
    EMEMY_ATTACK,
    EMEMY_QUAKE,
    EMEMY_CHARGE,
    OMBRAX_ARRIVE,
    OMBRAX_BARK,
    OMBRAX_GUNBIT,
    OMBRAX_FLASH,
    OMBRAX_VANISH,
    OMBRAX_FINISH,
    OMBRAX_MOVE_S,
    OMBRAX_MOVE_L,
    WALL_ACTION_1,
    ALERT,
    SELECTED_TITLE,
    SELECTED,
    SELECT,
    CLEAR_RESULT,
};

// Rows are brace-initialised by position, so a change in the order of these fields needs the same
// change in the rows. Swapping the two texts would still compile.
struct SERecord {
    // Repeats the row's own place, so that isInOrder can compare the two and findType can return
    // the constant.
    SEType type;
    std::string_view name;
    // Several rows share a code, as the three boost sounds share 2, so it can't identify a sound.
    int code;
    std::string_view file; // without folder and extension
};

template <>
struct TypeTable<SEType> {
    using enum SEType;
    // The count must grow with the enum. One row short, the array would end in a zeroed record
    // whose type reads as NORMAL_SHOT, and the check below would fail because 0 is not 39. A
    // constant added at the end with neither a row nor a higher count passes that check, and
    // recordOf would then index past the array.
    static constexpr std::array<SERecord, 40> records{{
        {NORMAL_SHOT, "NORMAL_SHOT", 1, "sfx_my_shot"},
        {NORMAL_BOOST, "NORMAL_BOOST", 2, "sfx_boost"},
        {BOOST_ENABLED, "BOOST_ENABLED", 2, "sfx_boost_full"},
        {BOOST_DISABLE, "BOOST_DISABLE", 2, "sfx_error"},
        {MY_DAMAGE, "MY_DAMAGE", 3, "sfx_my_damage"},
        {MY_DEAD, "MY_DEAD", 3, "sfx_my_dead"},
        {MY_RESTART, "MY_RESTART", 3, "sfx_my_restart"},
        {GET_CUPSULE, "GET_CUPSULE", 4, "sfx_powerup"},
        {DISCOVER_ITEM, "DISCOVER_ITEM", 5, "sfx_itemdiscover"},
        {DAMAGE, "DAMAGE", 3, "sfx_damage"},
        {DAMAGE_2, "DAMAGE_2", 3, "sfx_enemy_damage_flesh"},
        {NO_DAMAGE, "NO_DAMAGE", 3, "sfx_enemy_nodamage"},
        {BOMB_1, "BOMB_1", 5, "sfx_explosion_S"},
        {BOMB_2, "BOMB_2", 5, "sfx_explosion_M"},
        {BOMB_3, "BOMB_3", 5, "sfx_explosion_ground"},
        {BOMB_4, "BOMB_4", 5, "sfx_explosion_L"},
        {BOMB_5, "BOMB_5", 5, "sfx_explosion_SS"},
        {EMEMY_SHOT_1, "EMEMY_SHOT_1", 4, "sfx_enemy_laser"},
        {EMEMY_SHOT_2, "EMEMY_SHOT_2", 4, "sfx_enemy_linelaser"},
        {EMEMY_SHOT_3, "EMEMY_SHOT_3", 4, "sfx_enemy_laser_L"},
        {EMEMY_SHOT_4, "EMEMY_SHOT_4", 4, "sfx_enemy_linelaser_big01"},
        {EMEMY_SHOT_5, "EMEMY_SHOT_5", 4, "sfx_enemy_linelaser_big02"},
        {EMEMY_JUMP, "EMEMY_JUMP", 4, "sfx_enemy_jump"},
        {EMEMY_ATTACK, "EMEMY_ATTACK", 4, "sfx_enemy_attack"},
        {EMEMY_QUAKE, "EMEMY_QUAKE", 4, "sfx_enemy_quake"},
        {EMEMY_CHARGE, "EMEMY_CHARGE", 4, "sfx_enemy_laser_action"},
        {OMBRAX_ARRIVE, "OMBRAX_ARRIVE", 4, "sfx_lastboss_passby"},
        {OMBRAX_BARK, "OMBRAX_BARK", 4, "sfx_lastboss_shout"},
        {OMBRAX_GUNBIT, "OMBRAX_GUNBIT", 4, "sfx_lastboss_gunbit"},
        {OMBRAX_FLASH, "OMBRAX_FLASH", 4, "sfx_lastboss_flash"},
        {OMBRAX_VANISH, "OMBRAX_VANISH", 4, "sfx_lastboss_dead_01"},
        {OMBRAX_FINISH, "OMBRAX_FINISH", 4, "sfx_lastboss_dead_02"},
        {OMBRAX_MOVE_S, "OMBRAX_MOVE_S", 4, "sfx_lastboss_move_short"},
        {OMBRAX_MOVE_L, "OMBRAX_MOVE_L", 4, "sfx_lastboss_move_long"},
        {WALL_ACTION_1, "WALL_ACTION_1", 4, "sfx_stone_action"},
        {ALERT, "ALERT", 7, "sfx_alert"},
        {SELECTED_TITLE, "SELECTED_TITLE", 6, "ifx_start"},
        {SELECTED, "SELECTED", 6, "ifx_se_02"},
        {SELECT, "SELECT", 7, "ifx_se_01"},
        {CLEAR_RESULT, "CLEAR_RESULT", 7, "sfx_result"},
    }};
};
// Stops the build when a row is out of place, since recordOf goes by position and compares
// nothing.
static_assert(isInOrder<SEType>());

} // namespace ombrax
