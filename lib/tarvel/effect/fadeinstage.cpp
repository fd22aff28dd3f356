// The dark from which a stage opens.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {

std::unique_ptr<GameObject> createFadeinStage(World& world, Point at, Param& /*param*/) {
    return std::make_unique<Veil>(world, at, Color::grey(15), BlendMode::Normal);
}

} // namespace ombrax
