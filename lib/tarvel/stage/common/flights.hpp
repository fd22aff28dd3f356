// The figures that flyers draw. Each starts at its cue, in screen positions.
#pragma once

#include "lib/tarvel/stage/common/script.hpp"

namespace ombrax::flights {

// A chain that flies in along one height and back out along another.
void hook(Cue cue, double in, double out, int count = 10);
// A chain that tacks between two heights.
void zigzag(Cue cue, double first, double second, int count = 10);
// A chain that comes in at a height, loops once round a point and leaves to the left.
void orbit(Cue cue, double y, Point centre, int count = 12);
// A chain that swoops in over the top or the bottom edge and levels out at a height.
void swoop(Cue cue, Edge from, double y, int count = 10);
// A chain that overtakes the dragon along one height, after a warning, and turns to face it at another.
void ambush(Cue cue, double in, double out, int count = 12);
// Moths in file on a wave.
void ribbon(Cue cue, double y, int count = 8, double radius = 20);
// Two ribbons that wind about each other.
void helix(Cue cue, double y, int pairs = 7, double radius = 36);
// Wasps in a wedge that holds its course.
void wedge(Cue cue, double y, int count = 7, double gap = 15);
// Wasps that enter all down the right edge, from one height to another, each straight at the dragon.
void volley(Cue cue, double first, double last, int count = 8);
// Wasps that pour in over the top and the bottom edge and cross in the middle of the field.
void scissors(Cue cue, int pairs = 6);

} // namespace ombrax::flights
