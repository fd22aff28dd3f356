// The storm, and the ragged cloud that races across it.
#include "lib/tarvel/stage/common/backgroundlayer.hpp"
#include "lib/tarvel/stage/kinds.hpp"

namespace ombrax {
namespace {

class Stage2Cloud final : public BackgroundLayer {
public:
    Stage2Cloud(World& world, Point, Param&) : BackgroundLayer(world, "lib.tarvel.stage.stage2.bgcloud") {
        addClouds("asset/st2bg/bglayer1.png", 3);
        addClouds("asset/st2bg/bglayer2.png", 5);
        // SpiderStage sends these three when the script calls bgPause, bgResume and bgDestroy.
        hear(StatusEvent::STAGE2_BG_PAUSE, StatusEvent::STAGE2_BG_RESUME, StatusEvent::STAGE2_BG_STOP);
    }

private:
    // The row reaches SKY_OVERHANG past the 240 units of the field, above and below. A wrap adds
    // 767, one less than three widths: a strip at -257 lands at 510 while the row before it ends
    // at 511, so the seam overlaps.
    void addClouds(std::string_view picture, double speed) {
        addRow({.picture = picture,
                .size = {256, 240 + 2 * SKY_OVERHANG},
                .copies = 3,
                .spacing = 256,
                .first = {0, -SKY_OVERHANG},
                .factor = speed,
                .wrapBelow = -256,
                .wrapAdds = 3 * 256 - 1});
    }
};

} // namespace

std::unique_ptr<GameObject> createStage2Cloud(World& world, Point at, Param& param) {
    return std::make_unique<Stage2Cloud>(world, at, param);
}

} // namespace ombrax
