// The steering finger's movement, in content units.
#pragma once

#include "platform/dispatcher.hpp"

namespace ombrax {

struct MyShipEvent {
    EVENT_NAMES(MyShipEvent, PLAYER_MOVE);

    Name name;
    double x = 0;
    double y = 0;
};

} // namespace ombrax
