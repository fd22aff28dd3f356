/*
 * Builds the whole script of stage 2 in one pass over a single Script. Speed and height are
 * written first, then the spider's approach with its own scroll keys, and the three acts place
 * their enemies and terrain on that finished scroll.
 */
#include "lib/tarvel/stage/stage2/sequence2_1.hpp"

#include "lib/tarvel/stage/stage2/sections.hpp"
#include "lib/tarvel/stage/stage2/spiderapproach.hpp"

namespace ombrax::sequence2_1 {

namespace {

void pace(Script& s) {
    s.scrollX({{0, -0.01}, {5, 0}, {4080, -10}}); // the bow bursts out of the storm
    s.waverX(4085, 4715, {-0.23, -0.24});
    s.rampX({4720, -0.23}, {4780, -0.7});
    s.rampX({6500, -0.7}, {6560, -0.06}); // all but still before the tower
    s.rampX({7500, -0.06}, {7560, -0.9});
    s.rampX({8000, -0.9}, {8060, -0.55});
    s.rampX({9000, -0.55}, {9060, -0.7});
    s.rampX({10500, -0.7}, {10700, -2}); // the intake sucks the dragon in
    s.rampX({11100, -2}, {11200, -0.5});
}

// Each pan is the view left minus the view reached, as 0 - -150 = 150 for the first. Each starts
// from the view where the last one ended, so a changed height must be changed in both neighbours.
void height(Script& s) {
    s.panY(1300, 1900, view::BOW - view::FAR_SHIP);
    s.panY(3350, 3900, view::FAR_SHIP - view::BOW);
    s.panY(5330, 5680, view::BOW - view::DECK);
    s.panY(6700, 7250, view::DECK - view::BRIDGE);
    s.panY(7620, FLANK_FROM, view::BRIDGE - view::FLANK);
    s.panY(FLANK_UNTIL, 9280, view::FLANK - view::KEEL);
}

} // namespace

Sequence getData() {
    Script s(OUTLINE);
    pace(s);
    height(s);
    spiderApproach(s, ARENA_FRAME);
    airBattle(s);
    alongTheHull(s);
    inside(s);
    return s.finish();
}

} // namespace ombrax::sequence2_1
