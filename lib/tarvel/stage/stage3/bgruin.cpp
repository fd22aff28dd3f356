// The drowned city, which turns and breathes about the middle of the field.
#include "lib/tarvel/stage/common/backgroundlayer.hpp"
#include "lib/tarvel/stage/kinds.hpp"

namespace ombrax {
namespace {

constexpr double REST_SCALE = 0.5;
constexpr double ROLL_SCALE = 0.8;
constexpr double ZOOM_SPEED = 0.0008;
constexpr double ROLL_SPEED = 0.15;
constexpr double ROLL_SCROLL = -0.5;

// Strips are placed by their centres, in units of a layer drawn at half size, so the 400 units of
// the field span -400 to 400. At -400 - 256 = -656 the right edge of a strip has just left the
// field.
constexpr StripRow row(std::string_view picture, int copies, double factor, double wrapAdds) {
    return {.picture = picture,
            .copies = copies,
            .spacing = 512,
            .anchor = ReferencePoint::Center,
            .factor = factor,
            .wrapBelow = -400 - 512 / 2.0,
            .wrapAdds = wrapAdds};
}

class Stage3Ruin final : public BackgroundLayer {
public:
    Stage3Ruin(World& world, Point at, Param&) : BackgroundLayer(world, "lib.tarvel.stage.stage3.bgruin", at) {
        setScale(REST_SCALE);
        addRow(row("asset/st3bg/bglayer1.png", 3, 0.6, 3 * 512));
        addRow(row("asset/st3bg/bglayer2.png", 1, 1, 1300));
        // Two copies cover 1024 units but wrap by 1200, so a gap of 176 opens once in each round.
        // The first row wraps by exactly its three widths and stays unbroken.
        addRow(row("asset/st3bg/bglayer3.png", 2, 1.5, 1200));
        // Added last, so it lies over the strips; it is no strip itself and does not scroll.
        addImage("asset/st3bg/bgover1.png").setSize(1000, 512);

        listen(StatusEvent::STAGE3_BG_FLUC_START, [this] {
            logger.info("bgFluctuationStart");
            move_flag_ = Move::Fluctuation;
        });
        listen(StatusEvent::STAGE3_BG_ROTATE_START, [this] { move_flag_ = Move::Roll; });
        listen(StatusEvent::STAGE3_CHANGE_SCENE_AFTER, [this] { destroySelf(); });
    }

private:
    enum class Move { Normal, Fluctuation, Roll };

    void step(Scroll scroll) override {
        // A roll ignores the stage's scroll and drifts at its own steady speed.
        scrollStrips(move_flag_ == Move::Roll ? ROLL_SCROLL : scroll.x);
        switch (move_flag_) {
        case Move::Normal: setScale(std::max(xScale - ZOOM_SPEED, REST_SCALE)); break;
        case Move::Fluctuation:
            sinv_ += 0.005;
            // Swings between 0.45 and 0.75. The first step gives about 0.495, so the start from
            // rest shows no jump.
            setScale(0.6 + 0.15 * sine(sinv_));
            break;
        case Move::Roll: roll(); break;
        }
    }

    // Growing from 0.5 to 0.8 takes 375 steps, and the full turn about 2400. Then the angle goes
    // back to exactly 0 and Normal shrinks the picture to rest again.
    void roll() {
        setScale(std::min(xScale + ZOOM_SPEED, ROLL_SCALE));
        rotation += ROLL_SPEED;
        if (rotation < 360) return;
        rotation = 0;
        move_flag_ = Move::Normal;
    }

    Move move_flag_ = Move::Normal;
    double sinv_ = 5.5; // radians; the swing begins near the scale of rest
};

} // namespace

std::unique_ptr<GameObject> createStage3Ruin(World& world, Point at, Param& param) {
    return std::make_unique<Stage3Ruin>(world, at, param);
}

} // namespace ombrax
