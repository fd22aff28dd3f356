#include "lib/flash/rig.hpp"

#include "lib/util/mathutil.hpp"

namespace ombrax::rig {

Point pointOn(const Pose& part, Point local) {
    return Point{part.x, part.y} + calcMovement(part.rotation, local.x * part.xScale) +
           calcMovement(part.rotation + 90, local.y * part.yScale);
}

void mount(Pose& pose, const Pose& parent) {
    const Point place = pointOn(parent, {pose.x, pose.y});
    pose.x = place.x;
    pose.y = place.y;
    pose.rotation += parent.rotation;
}

void span(Pose& limb, Point root, Point tip, double drawnLength) {

    limb.x = (root.x + tip.x) / 2;
    limb.y = (root.y + tip.y) / 2;
    limb.rotation = calcAngle(root, tip);
    limb.xScale = calcDistance(root, tip) / drawnLength;
    limb.yScale *= 1 + 0.6 * (1 - limb.xScale);
}

Footfall footfall(double phase) {
    const double sinceLanding = mod(phase + 0.25, 1.0);
    if (sinceLanding < 0.5) return {.ahead = 1 - 4 * sinceLanding};
    const double swing = 2 * sinceLanding - 1;
    return {.ahead = 2 * platform::ease(Easing::InOutQuad, swing) - 1, .lift = wave(swing / 2)};
}

double wave(double phase) {
    return calcMovement(360 * phase, 1).y;
}

} // namespace ombrax::rig
