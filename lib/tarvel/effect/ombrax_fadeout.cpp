// The fade to black that closes the last stage. It stays until the stage ends.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class OmbraxFadeout final : public Effect {
public:
    OmbraxFadeout(World& world, Point at) : Effect(world, at, UNTIMED) {
        addCover(platform::BLACK, BlendMode::Multiply);
        alpha = 0;
    }

private:
    void step(Scroll /*scroll*/) override { fadeIn(*this, 0.008); }
};

} // namespace

std::unique_ptr<GameObject> createOmbraxFadeout(World& world, Point at, Param& /*param*/) {
    return std::make_unique<OmbraxFadeout>(world, at);
}

} // namespace ombrax
