// The dawn sky and three banks of the cloud sea.
#include "lib/tarvel/stage/common/backgroundlayer.hpp"
#include "lib/tarvel/stage/kinds.hpp"

namespace ombrax {
namespace {

// Copies are 321 wide but 320 apart, so neighbours overlap by one and no seam opens. The wrap adds
// 959 and not 960 for the same reason: a copy at -320.1 goes to 638.9, under the end of its
// neighbour at 319.9.
constexpr StripRow farBand(std::string_view picture, double height, double y, double speed) {
    return {.picture = picture,
            .size = {321, height},
            .copies = 3,
            .spacing = 320,
            .first = {0, y},
            .factor = speed,
            .wrapBelow = -320,
            .wrapAdds = 3 * 320 - 1};
}

constexpr StripRow nearBank(double y, double speed) {
    return {.picture = "asset/st1bg/bglayer3.png",
            .size = {640, 100},
            .copies = 2,
            .spacing = 640,
            .first = {0, y},
            .factor = speed,
            .wrapBelow = -640,
            .wrapAdds = 2 * 640 - 1};
}

class Stage1Sky final : public BackgroundLayer {
public:
    Stage1Sky(World& world, Point, Param&) : BackgroundLayer(world, "lib.tarvel.stage.stage1.bgsky") {
        // The height grows by the overhang twice and the top moves up by it once, so the sky
        // reaches equally far above and below the 240 of the field.
        addRow(farBand("asset/st1bg/bglayer1.png", 240 + 2 * SKY_OVERHANG, -SKY_OVERHANG, 0.1));
        addRow(farBand("asset/st1bg/bglayer2.png", 36.5, 160, 0.2));
        addRow(nearBank(140, 1));
        // The same picture as the bank before, 20 lower and at twice the speed, which gives the
        // cloud sea its depth.
        addRow(nearBank(160, 2));
        hearDawnEvents();
    }
};

} // namespace

std::unique_ptr<GameObject> createStage1Sky(World& world, Point at, Param& param) {
    return std::make_unique<Stage1Sky>(world, at, param);
}

} // namespace ombrax
