// The fortress in flight.
#include "lib/tarvel/enemy/exhaust.hpp"
#include "lib/tarvel/enemy/motiontables.hpp"

namespace ombrax {

// The table is built on the first call and then shared by every fortress, so callers must treat it
// as common data. The hull sits 10 to the right, with the flames 32 apart.
const MotionTable& middle_fortress1_tl() {
    static const MotionTable table(hullWithExhaust({.filename = "middle_fortress1_tl",
                                                    .hull = "asset/cmenemy/MIDDLE_FORTRESS_1.png",
                                                    .hullX = 10,
                                                    .flameX = 39,
                                                    .upperY = -13,
                                                    .lowerY = 19}));
    return table;
}

} // namespace ombrax
