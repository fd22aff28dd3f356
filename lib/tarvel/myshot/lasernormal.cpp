// The forerunner of the boost beam: thin, slow and plain.
#include "lib/tarvel/myshot/beam.hpp"
#include "lib/tarvel/myshot/unloaded.hpp"

namespace ombrax {
namespace {

// Growth takes the length from 8 to 296, in 36 frames of 8. A tough hit costs 16, so a full beam
// outlasts 18 of them and is spent by the 19th.
constexpr BeamCard CARD{.image = "asset/lazer.png",
                        .power = 1.5,
                        .speed = 8,
                        .growingFrames = 36,
                        .spentLength = 0,
                        .birthReach = 4,
                        .reach = 4,
                        .sparkScale = std::nullopt,
                        .fadesIn = false};

// The beam keeps a reference to CARD, which has static storage and so outlives it.
Volley create(World& world, Point at, int /*index*/) {
    return oneShot<Beam>(world, at, CARD);
}

} // namespace

const WeaponModule lasernormal{{.penetration = true, .repeatLimit = 1, .repeatMargin = 2}, create};

} // namespace ombrax
