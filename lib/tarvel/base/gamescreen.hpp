// Places the playing field on the display, hides what lies outside it, frames it and shakes it.
#pragma once

#include "lib/util/toolkit.hpp"
#include "lib/util/userdata.hpp"

namespace ombrax {

class GameScreen {
public:
    GameScreen(const Toolkit& toolkit, Group& field) : toolkit_(toolkit), field_(field) {}

    Group maskFrame; // belongs right above the field

    // Also ends a shake.
    void setup(const GameScreenPlacement& placement);
    void shake() { frame_screenshake_ = 12; }
    void stepShake();

private:
    void addFrame(const Box& screen, double scale);

    const Toolkit& toolkit_;
    Group& field_;
    Point base_;
    int frame_screenshake_ = 0;
};

} // namespace ombrax
