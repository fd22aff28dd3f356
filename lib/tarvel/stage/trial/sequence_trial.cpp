/*
 * Builds the trial's script on one Script that each step writes to in turn. The scroll is laid
 * down first, since the acts use it to turn frames into world positions and back. dawn() then
 * gives the x at which drownedCity() begins, and finish() yields the sequence.
 */
#include "lib/tarvel/stage/trial/sequence_trial.hpp"

#include "lib/tarvel/stage/stage2/spiderapproach.hpp"
#include "lib/tarvel/stage/trial/sections.hpp"

namespace ombrax::sequence_trial {

namespace {

void scroll(Script& s) {
    s.scrollX({{0, -0.02},
               {5, -0.5},
               {20, -0.51},
               {25, -0.5},
               {50, -0.51},
               {55, -0.5},
               {80, -0.51},
               {85, -0.49},
               {1395, -0.51}});
    s.waverX(90, 1395, {-0.5, -0.5, -0.5, -0.5, -0.5, -0.51, -0.49, -0.5});
    s.rampX({1400, -0.5}, {LANDFALL, -0.9});
    s.rampX({2150, -0.9}, {2250, -1.5}); // the tunnel and the gorge
    s.rampX({3000, -1.5}, {3100, -0.7}); // the cave and the city
    s.rampX({5900, -0.7}, {6000, -0.5}); // the wheels
    s.rampX({6750, -0.5}, {6980, -1.7}); // the sanctum
    s.rampX({7700, -1.7}, {7850, -0.8});
    s.rampX({8300, -0.8}, {BOW_FRAME, -1.2});
    s.rampX({9450, -1.2}, {9550, -0.8});
    s.rampX({10400, -0.8}, {10495, -0.5});

    // The shifts are 160 and then -216, together -56, which leaves FLANK_VIEW at the top of the
    // screen.
    s.panY(8640, 8860, -DECK_VIEW);
    s.panY(9420, FLANK_FRAME, DECK_VIEW - FLANK_VIEW);
}

} // namespace

Sequence getData() {
    Script s(OUTLINE);
    scroll(s);
    spiderApproach(s, ARENA_FRAME);
    drownedCity(s, dawn(s));
    storm(s);
    return s.finish();
}

} // namespace ombrax::sequence_trial
