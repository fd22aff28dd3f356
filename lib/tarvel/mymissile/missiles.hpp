// The missiles. No type table names them.
#pragma once

#include "lib/tarvel/myshot/shot.hpp"

namespace ombrax {

extern const WeaponModule emptymissile, normalmissile;

// Drifts down and forward.
class NormalMissile final : public Shot {
public:
    NormalMissile(World& world, Point at);

    void hittedLane() {}
};

} // namespace ombrax
