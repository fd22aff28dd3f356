// Glides to a point, opens, fires needles straight ahead while it drifts back, and leaves.
#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/enemy/enemy.hpp"
#include "lib/tarvel/enemy/motiontables.hpp"

namespace ombrax {
namespace {

// Picks its motion by frames alone: approach up to 80, hover up to 400, then an accelerating exit
// to the right. drift_ is handed from one stage to the next, and the clip is opened, looped and
// closed alongside.
class ZakoLaser1 final : public Enemy {
public:
    static constexpr KindCard card{.hit = {-20, -10, 20, 10},
                                   .durability = 8,
                                   .scalesDurability = true,
                                   .score = 400,
                                   .revenge = Revenge::VeryHardOrInsane};

    ZakoLaser1(World& world, Point at, Param& param)
        : Enemy(world, at, param, card), clip_(show(addClip(zako_laser1_tl(), 0.6))), target_(destination(param)) {}

private:
    static constexpr int LAST_OF_APPROACH = 80;
    static constexpr int LAST_OF_HOVER = 400;

    void step(Scroll /*scroll*/) override {
        clip_.render();
        if (frames <= LAST_OF_APPROACH) {
            approach();
        } else if (frames <= LAST_OF_HOVER) {
            hover();
        } else {
            x += drift_.x;
            drift_.x += 0.2;
        }
    }

    void approach() {
        const Point from = position();
        glideToward(target_, 50);
        // Keeps the displacement of the latest glide step, so that hover carries on at the same
        // speed instead of stopping short.
        drift_ = position() - from;
        // This needs frames to pass through exactly 30, so a random starting frame, as other
        // flyers have, could skip the opening.
        if (frames == 30) clip_.move("close_end", "close");
    }

    void hover() {
        // The height fits the gun in the clip: its y of 15 at a scale of 0.6 gives 9.
        if (every(dt().bm_zl1)) fireNeedle({-16, 9}, 180, 4);
        drift_.x += 0.02;
        moveBy(drift_);
        if (clip_.isFrame("close_end")) clip_.roopSetup("normal", "normal_end");
        if (frames == LAST_OF_HOVER) {
            drift_.x = 0.5;
            // The end label comes first and the start second, so this plays the opening backward,
            // from 31 to 1.
            clip_.move("close", "normal");
        }
    }

    TimelineClip& clip_;
    Point target_;
    Point drift_;
};

} // namespace

std::unique_ptr<GameObject> createZakoLaser1(World& world, Point at, Param& param) {
    return std::make_unique<ZakoLaser1>(world, at, param);
}

} // namespace ombrax
