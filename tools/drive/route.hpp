// The pilot's long view: a way among moving solids over the next three seconds.
#pragma once

#include "platform/geometry.hpp"

#include <span>

namespace ombrax::drive {

struct Hazard {
    platform::Box box;
    platform::Point velocity;
    bool isSolid = false; // too large or too tough to be left to a last-moment dodge

    [[nodiscard]] platform::Box after(double frames) const {
        const platform::Point by{velocity.x * frames, velocity.y * frames};
        return {box.l + by.x, box.t + by.y, box.r + by.x, box.b + by.y};
    }
};

// Where to head for now, in order to stay near the goal and clear of the solid hazards.
[[nodiscard]] platform::Point nextWaypoint(std::span<const Hazard> hazards, platform::Point ship, platform::Point goal);

} // namespace ombrax::drive
