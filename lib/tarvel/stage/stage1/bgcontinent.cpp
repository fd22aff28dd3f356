// Three pieces of land that drift by behind the stage's ground, each at its own share of the scroll.
#include "lib/tarvel/stage/common/backgroundlayer.hpp"
#include "lib/tarvel/stage/kinds.hpp"

namespace ombrax {
namespace {

// The three pieces rise in factor from 0.6 to 0.8 as their tops go down from 90 to 180, so the
// lower land passes faster and seems nearer.
class Stage1Continent final : public BackgroundLayer {
public:
    // The position and the parameters from the caller are ignored; the layer sets its own places.
    Stage1Continent(World& world, Point, Param&) : BackgroundLayer(world, "lib.tarvel.stage.stage1.bgcontinent") {
        addLand("asset/st1bg/ground_bg1.png", {388.5, 158.5}, 90, 0.6);
        addLand("asset/st1bg/ground_bg2.png", {180, 77.5}, 170, 0.7);
        addLand("asset/st1bg/ground_bg3.png", {141, 61}, 180, 0.8);
        hearDawnEvents();
    }

private:
    void addLand(std::string_view picture, Point size, double top, double factor) {
        // Each piece starts at the right edge of the screen and returns there once x is below
        // minus its own width, when it is wholly out of view. The first piece, 388.5 wide, turns
        // back below -388.5.
        addRow({.picture = picture,
                .size = size,
                .first = {Env::gameScreen_width, top},
                .factor = factor,
                .wrapBelow = -size.x},
               [](Image& land) { land.x = Env::gameScreen_width; });
    }

    // Only the horizontal scroll is passed on, so the land keeps its height when the stage scrolls
    // up or down.
    void step(Scroll scroll) override { scrollStrips(scroll.x); }
};

} // namespace

std::unique_ptr<GameObject> createStage1Continent(World& world, Point at, Param& param) {
    return std::make_unique<Stage1Continent>(world, at, param);
}

} // namespace ombrax
