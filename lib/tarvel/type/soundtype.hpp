// The music tracks.
#pragma once

#include "lib/tarvel/type/typetable.hpp"

#include <array>

namespace ombrax {

// Each value is an index into the records, so a new track goes to the same place in both lists.
enum class SoundType : std::uint8_t {
    BGM_THEME,
    BGM_STAGE_1,
    BGM_STAGE_2,
    BGM_STAGE_3,
    BGM_TRIAL,
    BGM_BOSS_1,
    BGM_BOSS_2,
    BGM_BOSS_3,
    BGM_BOSS_4,
    BGM_STAGE_CLEAR_1,
    BGM_STAGE_CLEAR_2,
    BGM_GAMEOVER,
    BGM_ENDING,
};

struct SoundRecord {
    SoundType type;
    std::string_view name;
    // Not unique: BGM_STAGE_3 and BGM_TRIAL both have 4.
    int code;
    std::string_view file; // without folder and extension
};

template <>
struct TypeTable<SoundType> {
    using enum SoundType;
    // The numbers that begin the file names don't follow the enum. BGM_TRIAL is records[4]
    // although its file starts with 10, so sorting the rows by file would break the lookup.
    static constexpr std::array<SoundRecord, 13> records{{
        {BGM_THEME, "BGM_THEME", 1, "01_MainTheme"},
        {BGM_STAGE_1, "BGM_STAGE_1", 2, "02_Sceen_01"},
        {BGM_STAGE_2, "BGM_STAGE_2", 3, "03_Sceen_02"},
        {BGM_STAGE_3, "BGM_STAGE_3", 4, "04_Sceen_03"},
        {BGM_TRIAL, "BGM_TRIAL", 4, "10_TrialEdit"},
        {BGM_BOSS_1, "BGM_BOSS_1", 5, "05_Boss_01"},
        {BGM_BOSS_2, "BGM_BOSS_2", 6, "05_Boss_02"},
        {BGM_BOSS_3, "BGM_BOSS_3", 6, "05_Boss_03"},
        {BGM_BOSS_4, "BGM_BOSS_4", 6, "06_LastBoss"},
        {BGM_STAGE_CLEAR_1, "BGM_STAGE_CLEAR_1", 7, "07_StageClear_a01"},
        {BGM_STAGE_CLEAR_2, "BGM_STAGE_CLEAR_2", 8, "07_StageClear_a02"},
        {BGM_GAMEOVER, "BGM_GAMEOVER", 9, "08_GameOver"},
        {BGM_ENDING, "BGM_ENDING", 10, "09_Ending"},
    }};
};
// Catches a moved or missing row at compile time.
static_assert(isInOrder<SoundType>());

} // namespace ombrax
