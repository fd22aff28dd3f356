// Streaks of light that fly through the dawn sky, the faster the longer.
#include "lib/tarvel/stage/common/backgroundlayer.hpp"
#include "lib/tarvel/stage/kinds.hpp"

namespace ombrax {
namespace {

// Scatters 64 streaks at random over the screen and moves each left at its own speed, whatever the
// scroll is. The constructor draws picture, speed and place from the world's visual source, and
// step then needs no more draws. Pausing hides the layer and freezes the streaks where they are.
class BgStar final : public BackgroundLayer {
public:
    BgStar(World& world, Point, Param&) : BackgroundLayer(world, "lib.tarvel.stage.common.bgstar") {
        for (Star& star : stars_) {
            star.picture = &addImage("asset/cmbg/bg_star" + numberText(world.visual.between(1, 5)) + ".png");
            star.speed = 0.1 * world.visual.between(10, 20);
            star.picture->x = world.visual.between(1, Env::gameScreen_width);
            star.picture->y = world.visual.between(1, Env::gameScreen_height);
            // Length follows speed: a draw of 10 gives speed 1 and scale 3, a draw of 20 gives
            // speed 2 and scale 6.
            star.picture->xScale = 3 * star.speed;
            star.picture->blendMode = BlendMode::Add;
        }
        hearDawnEvents();
    }

private:
    struct Star {
        Image* picture = nullptr;
        double speed = 0;
    };

    void step(Scroll) override {
        for (const Star& star : stars_) {
            star.picture->x -= star.speed;
            // The height is kept, so each streak repeats its own line.
            if (star.picture->x < 0) star.picture->x = Env::gameScreen_width;
        }
    }

    std::array<Star, 64> stars_;
};

} // namespace

std::unique_ptr<GameObject> createBgStar(World& world, Point at, Param& param) {
    return std::make_unique<BgStar>(world, at, param);
}

} // namespace ombrax
