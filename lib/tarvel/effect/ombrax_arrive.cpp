// The Ombrax flies past, huge, before it enters. It passes behind the field, dimmed into the dusk like the scenery,
// so that the dragon and the bullets stay in sight while play goes on.
#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/bigenemy/ombraxhead_tl.hpp"
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {
namespace {

constexpr int SEGMENTS = 15;
constexpr Color DUSK{165, 145, 185};

class OmbraxArrive final : public Effect {
public:
    explicit OmbraxArrive(World& world) : Effect(world, {-600, 120}, UNTIMED) {
        isBackdrop = true;
        fillColor = DUSK;
        addImage("asset/st3boss2/tail.png", 0.45, {504, 0}).setReferencePoint(ReferencePoint::CenterLeft);
        for (int segment = SEGMENTS; segment >= 1; --segment) {
            const double scale = 0.45 - 0.01 * segment;
            addImage("asset/st3boss2/body.png", scale, {segment * 110 * scale, 0});
        }
        head_ = &addClip(ombraxhead_tl(), 0.5);
        head_->roopSetup("normal", "normal_end");
        setScale(-4.5, 4.5);
        addSE(SEType::OMBRAX_ARRIVE);
    }

private:
    void step(Scroll /*scroll*/) override {
        x += 50;
        head_->render();
        if (x > 3800) set.removed = true;
    }

    TimelineClip* head_ = nullptr;
};

} // namespace

std::unique_ptr<GameObject> createOmbraxArrive(World& world, Point /*at*/, Param& /*param*/) {
    return std::make_unique<OmbraxArrive>(world);
}

} // namespace ombrax
