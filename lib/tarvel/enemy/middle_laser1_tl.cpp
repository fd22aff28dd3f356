// The laser ship in flight.
#include "lib/tarvel/enemy/exhaust.hpp"
#include "lib/tarvel/enemy/motiontables.hpp"

namespace ombrax {

// Built once, on the first call, and shared by every laser ship. `hullX` is left at 0, so the
// flames' places are measured from the hull's own.
const MotionTable& middle_laser1_tl() {
    static const MotionTable table(hullWithExhaust({.filename = "middle_laser1_tl",
                                                    .hull = "asset/cmenemy/MIDDLE_LASER_1.png",
                                                    .flameX = 16,
                                                    .upperY = -21,
                                                    .lowerY = 23}));
    return table;
}

} // namespace ombrax
