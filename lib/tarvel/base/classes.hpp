// How the controller makes objects without knowing their classes. lib/tarvel/registry fills it.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"
#include "lib/tarvel/base/stagemodule.hpp"

#include <map>

namespace ombrax {

// A class makes one object or a parts list, never both.
struct ObjectClass {
    ObjectClass() = default;
    ObjectClass(ObjectFactory* factory) : create(factory) {}
    ObjectClass(PartsFactory* factory) : createParts(factory) {}

    ObjectFactory* create = nullptr;
    PartsFactory* createParts = nullptr;
};

struct Classes {
    std::function<ObjectClass(ObjectType)> object;
    std::function<const WeaponModule&(WeaponType)> weapon;
    ShipFactory* class_myship = nullptr;
    ShipFactory* class_mygunbit = nullptr;
    std::map<std::string, std::function<StageFactory>, std::less<>> stages; // by the paths that `stageData` names
};

} // namespace ombrax
