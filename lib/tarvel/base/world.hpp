// All that a game object may reach.
#pragma once

#include "lib/tarvel/event/objectaddevent.hpp"
#include "lib/tarvel/event/param.hpp"
#include "lib/util/toolkit.hpp"

namespace ombrax {

class MathUtil;
class Status;

struct World : Toolkit {
    Status& status;
    MathUtil& math;

    // Asks for an object. It exists, and has made its draws, when this returns.
    void post(ObjectAddEvent::Name name, ObjectType type, Point at, Param& param) const {
        dispatcher.send(ObjectAddEvent{name, type, at.x, at.y, &param});
    }
    void post(ObjectAddEvent::Name name, ObjectType type, Point at, Param&& param = {}) const {
        post(name, type, at, param);
    }
};

// The stage's scroll step of this frame; x is negative while the world moves left.
struct Scroll : Point {};

} // namespace ombrax
