// The three acts of the trial stage, and the frames that they share with the scroll.
#pragma once

#include "lib/tarvel/stage/common/script.hpp"

namespace ombrax::sequence_trial {

// The frames in which each reaches the right edge of the screen.
inline constexpr int LANDFALL = 1500;
inline constexpr int BOW_FRAME = 8400;
inline constexpr int PORTAL_FRAME = 10000;
inline constexpr int ARENA_FRAME = 10600;

// The battleship's deck in the world, and the world's y at the top of the screen above the deck and beside the hull.
inline constexpr double DECK_Y = 48;
inline constexpr double DECK_VIEW = -160;
inline constexpr double FLANK_VIEW = 56;
inline constexpr int FLANK_FRAME = 9640; // the dive from the deck ends

// Returns the x of the world at which its cave ends and the ruins begin.
[[nodiscard]] double dawn(Script& s);
void drownedCity(Script& s, double x);
void storm(Script& s);

} // namespace ombrax::sequence_trial
