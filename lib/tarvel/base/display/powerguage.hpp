// A row of weapon slots with a pulsing highlight. No screen shows it.
#pragma once

#include "lib/tarvel/base/display/huddisplay.hpp"
#include "lib/tarvel/base/world.hpp"

namespace ombrax {

class PowerGuage final : public HudDisplay {
public:
    explicit PowerGuage(const World& world);

private:
    void pulse(double alpha);

    std::vector<Text*> names_;
    Image* highlight_;
    Handle pulsing_;
};

} // namespace ombrax
