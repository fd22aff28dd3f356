// A wisp of what is left of the Ombrax.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {

std::unique_ptr<GameObject> createOmbraxParticle(World& world, Point at, Param& /*param*/) {
    return std::make_unique<Puff>(world, at, SHADOW_IMAGE, BlendMode::Multiply, 0.02);
}

} // namespace ombrax
