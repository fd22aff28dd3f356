/*
 * Gathers the game's classes into one Classes value: a lookup for objects, one for weapons, the
 * ship and gunbit creators, and the stages by name. Objects go through the classOf overloads, one
 * for each type table, while weapons have a switch of their own. gameClasses() also logs the size
 * of five type tables.
 */
#include "lib/tarvel/registry/registry.hpp"

#include "lib/tarvel/myship/kinds.hpp"
#include "lib/tarvel/myshot/weapons.hpp"
#include "lib/tarvel/stage/kinds.hpp"

#include <stdexcept>

namespace ombrax {
namespace {

const WeaponModule& weaponOf(WeaponType type) {
    using enum WeaponType;
    switch (type) {
    case MY_SHOT: return myshot;
    case MY_BOOST: return myboost;
    case BLUE_SHOT: return blueshot;
    case BLUE_BOOST: return blueboost;
    case RED_SHOT: return redshot;
    case RED_BOOST: return redboost;
    case GREEN_SHOT: return greenshot;
    case GREEN_BOOST: return greenboost;
    case YELLOW_SHOT: return yellowshot;
    case YELLOW_BOOST: return yellowboost;
    case MY_DRAGON:
    case MY_GUNBIT: break;
    }
    // The dragon and the gunbit are weapon types without a module. A reference cannot be empty, so
    // asking for one of them throws.
    throw std::invalid_argument("not a weapon that fires");
}

template <class Type>
void logCount(const Logger& logger, std::string_view table) {
    logger.info(table, " initialized. -> ", TypeTable<Type>::records.size());
}

} // namespace

// Items share one class, so the type makes no difference to the lookup.
ObjectClass classOf(ItemType /*type*/) {
    return createMyItem;
}

Classes gameClasses(Log& log) {
    const Logger logger = log.create("lib.tarvel.registry");
    logCount<WallType>(logger, "WallType");
    logCount<EnemyType>(logger, "EnemyType");
    logCount<EffectType>(logger, "EffectType");
    logCount<ItemType>(logger, "ItemType");
    logCount<BackgroundType>(logger, "BackgroundType");
    // The visitor is compiled once for each alternative of ObjectType, and the enum's type picks
    // the classOf overload. An alternative without a matching overload does not compile.
    return {.object = [](ObjectType type) { return std::visit([](auto constant) { return classOf(constant); }, type); },
            .weapon = weaponOf,
            .class_myship = createMyShip,
            .class_mygunbit = createMyGunbit,
            .stages = {{"lib.tarvel.stage.stage1.main", createStage1},
                       {"lib.tarvel.stage.stage2.main", createStage2},
                       {"lib.tarvel.stage.stage3.main", createStage3},
                       {"lib.tarvel.stage.trial.main", createTrialStage}}};
}

} // namespace ombrax
