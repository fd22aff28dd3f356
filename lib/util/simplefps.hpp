// The developer's meter: frame rate, memory and processor load on one line, renewed every second.
#pragma once

#include "lib/util/toolkit.hpp"

namespace platform {
class System;
}

namespace ombrax {

class SimpleFPS {
public:
    SimpleFPS(const Toolkit& toolkit, const platform::System& system);

    Group displayObject;

    void enterframeHandler();
    void cpuChecker();
    void timerHandler();
    void displayShield(bool flag) { isShielded = flag; }

    bool isShielded = false;

private:
    const platform::System& system_;
    Text& shadow_;
    Text& face_;
    int framesThisSecond_ = 0;
    double totalFrames_ = 0;
    int seconds_ = 0;
    int samples_ = 0;
    double notedClock_ = 0;
    double cpu_ = 0; // hundredths of a second, over the last 59 frames
    Handle everyFrame_;
    Handle everySecond_;
};

} // namespace ombrax
