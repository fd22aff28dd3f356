// A member of a formation reports that it was shot down, or got away.
#pragma once

#include "platform/dispatcher.hpp"

namespace ombrax {

struct DuplicaterEvent {
    EVENT_NAMES(DuplicaterEvent, DESTROY, MISSING);

    Name name;
    int gid = 0; // the id of the formation's duplicater
    double x = 0;
    double y = 0;
};

} // namespace ombrax
