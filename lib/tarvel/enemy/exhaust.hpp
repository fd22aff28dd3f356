// The motion table that the flying middle enemies share: a hull over two pulsing flames.
#pragma once

#include "lib/flash/motiontable.hpp"

namespace ombrax {

struct ExhaustLayout {
    std::string_view filename;
    std::string_view hull;
    double hullX = 0;
    double flameX = 0; // the flames' places at their longest
    double upperY = 0;
    double lowerY = 0;
};

[[nodiscard]] MotionSource hullWithExhaust(const ExhaustLayout& layout);

} // namespace ombrax
