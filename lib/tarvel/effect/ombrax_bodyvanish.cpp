// The swelling, seething cloud in which the Ombrax's body dissolves.
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

class OmbraxBodyvanish final : public Effect {
public:
    // The life is held to at least 1, so a time of zero or less still gives a valid length.
    OmbraxBodyvanish(World& world, Point at, const Param& param)
        : Effect(world, at, std::max(1, param.time.value_or(300))),
          img_(addBlended(SHADOW_IMAGE, BlendMode::Multiply)) {
        img_.alpha = 0;
    }

private:
    void step(Scroll /*scroll*/) override {
        fadeIn(img_, 0.05);
        // The seething is redrawn on the picture each frame and the steady growth is kept on the
        // node, so neither overwrites the other.
        img_.setScale(percent(80, 100));
        alpha = percent(90, 100);
        grow(*this, 0.025);
    }

    Image& img_;
};

} // namespace

std::unique_ptr<GameObject> createOmbraxBodyvanish(World& world, Point at, Param& param) {
    return std::make_unique<OmbraxBodyvanish>(world, at, param);
}

} // namespace ombrax
