// The hatch opening: its dome strains, then parts at the crown and folds away to both sides.
#include "lib/tarvel/enemy/motiontables.hpp"

namespace ombrax {
namespace {

// The leaves nearest the crown have the smallest `delay`, and push the others ahead of them.
MotionPart leaf(std::string_view mc, int delay, const Pose& shut, const Pose& open) {
    const auto key = [&](int frame, Easing easing, double share) -> KeyPose {
        return {.frame = frame,
                .easing = easing,
                .x = shut.x + (open.x - shut.x) * share,
                .y = shut.y + (open.y - shut.y) * share,
                .rotation = shut.rotation + (open.rotation - shut.rotation) * share};
    };
    return {.mc = mc,
            .asset = "asset/cmenemy/MIDDLE_HATCH_1/parts2.png",
            .keys = {key(1, Easing::Linear, 0), key(3 + delay, Easing::OutQuad, -0.06),
                     key(17 + delay, Easing::InOutQuad, 1.05), key(24 + delay / 2, Easing::InOutQuad, 0.96),
                     key(30, Easing::InOutQuad, 1)}};
}

} // namespace

const MotionTable& middle_hatch1_tl() {
    static const MotionTable table({
        .filename = "middle_hatch1_tl",
        .frameRate = 30,
        .totalFrames = 31,
        .labels = {{"close", 1}, {"open", 30}},
        .parts = {leaf("leaf1", 0, {-14, -20, -91}, {-33, 13, -166}),
                  leaf("leaf2", 2, {-30, -10, -123}, {-36, 16, -169}),
                  leaf("leaf3", 4, {-39, 6, -149}, {-38, 20, -179}),
                  leaf("leaf4", 0, {8, -22, -59}, {35, 5, 15}),
                  leaf("leaf5", 2, {27, -14, -29}, {39, 8, 19}),
                  leaf("leaf6", 4, {39, -2, 0}, {41, 13, 27}),
                  {.mc = "frame", .asset = "asset/cmenemy/MIDDLE_HATCH_1/parts1.png", .keys = {{.y = 22}}}},
    });
    return table;
}

} // namespace ombrax
