// A white flash of the Ombrax's death.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {

std::unique_ptr<GameObject> createOmbraxFlash(World& world, Point at, Param& /*param*/) {
    return std::make_unique<Veil>(world, at, platform::WHITE, BlendMode::Add);
}

} // namespace ombrax
