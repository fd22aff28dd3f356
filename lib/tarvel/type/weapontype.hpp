// The player's side: the ship, the gunbit and every weapon.
#pragma once

#include "lib/tarvel/type/typetable.hpp"

#include <array>

namespace ombrax {

enum class WeaponType : std::uint8_t {
    MY_DRAGON,
    MY_GUNBIT,
    MY_SHOT,
    MY_BOOST,
    BLUE_SHOT,
    BLUE_BOOST,
    RED_SHOT,
    RED_BOOST,
    GREEN_SHOT,
    GREEN_BOOST,
    YELLOW_SHOT,
    YELLOW_BOOST,
};

// Unscoped use isn't possible here, so the rows below spell out the category in full, while the
// weapon constants come in through `using enum`.
enum class WeaponCategory : std::uint8_t { NONE, OPTION, SHOT, GUNBIT_SHOT };

// The two fields with defaults must stay last, because the rows stop after `asset` and are filled
// by position.
struct WeaponRecord {
    WeaponType type;
    std::string_view name;
    int code;
    WeaponCategory weaponcategory;
    // From -1 for MY_DRAGON to 2 for MY_GUNBIT; the shots and boosts have 1.
    int limit;
    std::string_view asset;
    std::string_view guagename = "NOUSE";
    std::string_view guagecategory = "NOUSE";
};

template <>
struct TypeTable<WeaponType> {
    using enum WeaponType;
    // Ordered as the enum, because recordOf indexes by value: RED_BOOST is 7 and reads records[7].
    static constexpr std::array<WeaponRecord, 12> records{{
        {MY_DRAGON, "MY_DRAGON", 1, WeaponCategory::NONE, -1, "lib.tarvel.myship.myship"},
        {MY_GUNBIT, "MY_GUNBIT", 11, WeaponCategory::OPTION, 2, "lib.tarvel.myship.mygunbit"},
        {MY_SHOT, "MY_SHOT", 21, WeaponCategory::SHOT, 1, "lib.tarvel.myshot.myshot"},
        {MY_BOOST, "MY_BOOST", 22, WeaponCategory::SHOT, 1, "lib.tarvel.myshot.myboost"},
        {BLUE_SHOT, "BLUE_SHOT", 31, WeaponCategory::GUNBIT_SHOT, 1, "lib.tarvel.gunbitshot.blueshot"},
        {BLUE_BOOST, "BLUE_BOOST", 32, WeaponCategory::GUNBIT_SHOT, 1, "lib.tarvel.gunbitshot.blueboost"},
        {RED_SHOT, "RED_SHOT", 41, WeaponCategory::GUNBIT_SHOT, 1, "lib.tarvel.gunbitshot.redshot"},
        {RED_BOOST, "RED_BOOST", 42, WeaponCategory::GUNBIT_SHOT, 1, "lib.tarvel.gunbitshot.redboost"},
        {GREEN_SHOT, "GREEN_SHOT", 51, WeaponCategory::GUNBIT_SHOT, 1, "lib.tarvel.gunbitshot.greenshot"},
        {GREEN_BOOST, "GREEN_BOOST", 52, WeaponCategory::GUNBIT_SHOT, 1, "lib.tarvel.gunbitshot.greenboost"},
        {YELLOW_SHOT, "YELLOW_SHOT", 61, WeaponCategory::GUNBIT_SHOT, 1, "lib.tarvel.gunbitshot.yellowshot"},
        {YELLOW_BOOST, "YELLOW_BOOST", 62, WeaponCategory::GUNBIT_SHOT, 1, "lib.tarvel.gunbitshot.yellowboost"},
    }};
};
static_assert(isInOrder<WeaponType>());

// The number is the colour item's `type` and the frame of every sheet that shows the colours.
enum class GunbitColor : std::uint8_t { BLUE = 1, RED = 2, GREEN = 3, YELLOW = 4 };

// Colours start at 1 and the array at 0, hence the subtraction: GREEN is 3 and reads names[2]. A
// number cast to GunbitColor must lie in 1 to 4, as a 0 would wrap to a huge index.
[[nodiscard]] constexpr std::string_view nameOf(GunbitColor color) {
    constexpr std::array<std::string_view, 4> names{"BLUE", "RED", "GREEN", "YELLOW"};
    return names[static_cast<std::size_t>(color) - 1];
}

// Picks the shot or the boost of a colour by the same shifted index. RED with isBoost set reads
// boosts[1], which is RED_BOOST. The range rule of nameOf holds here too.
[[nodiscard]] constexpr WeaponType gunbitWeapon(GunbitColor color, bool isBoost) {
    using enum WeaponType;
    // Both arrays follow the order of GunbitColor, not of WeaponType, and need the same length so
    // that the conditional below can choose between them.
    constexpr std::array shots{BLUE_SHOT, RED_SHOT, GREEN_SHOT, YELLOW_SHOT};
    constexpr std::array boosts{BLUE_BOOST, RED_BOOST, GREEN_BOOST, YELLOW_BOOST};
    return (isBoost ? boosts : shots)[static_cast<std::size_t>(color) - 1];
}

} // namespace ombrax
