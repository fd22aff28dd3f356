// The nearest clouds of the storm. They thicken each time they come round, and stay to the stage's end.
#include "lib/tarvel/stage/common/backgroundlayer.hpp"
#include "lib/tarvel/stage/kinds.hpp"

namespace ombrax {
namespace {

// Both copies start invisible, so the first pass shows nothing of them. As in the farther clouds,
// the wrap is one unit short of the full row, 1279 for 1280, to close the seam.
constexpr StripRow CLOUDS{.picture = "asset/st2bg/bglayer2.png",
                          .size = {640, 380},
                          .copies = 2,
                          .spacing = 640,
                          .first = {0, -70},
                          .alpha = 0,
                          .factor = 10,
                          .wrapBelow = -640,
                          .wrapAdds = 2 * 640 - 1};

class Stage2Cloudfront final : public BackgroundLayer {
public:
    Stage2Cloudfront(World& world, Point, Param& param)
        : BackgroundLayer(world, "lib.tarvel.stage.stage2.bgcloudfront") {
        // Runs for a strip as it wraps: 0, 0.1, 0.2 and so on, held at 0.8 after about eight
        // rounds.
        addRow(CLOUDS, [](Image& strip) { strip.alpha = std::min(strip.alpha + 0.1, 0.8); });
        // Turned on its side, the row runs along the height of the screen, and yScale then widens
        // it across.
        if (param.vertical) {
            rotation = 270;
            y = 400;
            yScale = 1.5;
        }
    }
};

} // namespace

std::unique_ptr<GameObject> createStage2Cloudfront(World& world, Point at, Param& param) {
    return std::make_unique<Stage2Cloudfront>(world, at, param);
}

} // namespace ombrax
