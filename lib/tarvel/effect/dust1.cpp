// The dust that the scorpion throws up as it lands.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {

std::unique_ptr<GameObject> createDust1(World& world, Point at, Param& /*param*/) {
    return std::make_unique<Puff>(world, at, "asset/cmeffect/dust.png", BlendMode::Normal, 0.01);
}

} // namespace ombrax
