// The three acts of stage 2, and the heights in the world that they share with the scroll.
#pragma once

#include "lib/tarvel/stage/stage2/terrain.hpp"

namespace ombrax::sequence2_1 {

inline constexpr double DECK_Y = 48;
inline constexpr double KEEL_Y = DECK_Y + battleship::HULL_DEPTH;

// The world's y at the top of the screen, at each height that the view holds.
namespace view {
inline constexpr double BOW = 0;
inline constexpr double FAR_SHIP = -150;
inline constexpr double DECK = -160;
inline constexpr double BRIDGE = -400;
inline constexpr double FLANK = 56;
inline constexpr double KEEL = 284;
} // namespace view

// The solid keel runs on into the ship as its ceiling.
inline constexpr double CEILING_Y = KEEL_Y + 6;
inline constexpr double INTAKE_X = 3968;
inline constexpr int FLANK_FROM = 8100;
inline constexpr int FLANK_UNTIL = 8920;
inline constexpr int ARENA_FRAME = 12600;

void airBattle(Script& s);
void alongTheHull(Script& s);
void inside(Script& s);

} // namespace ombrax::sequence2_1
