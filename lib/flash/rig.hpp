// Joints and limbs for motion tables: what keeps a creature of many pictures in one piece.
#pragma once

#include "lib/flash/motiontable.hpp"

namespace ombrax::rig {

using platform::Point;
using Keys = std::vector<KeyPose>;

// Where a point of a part lies in the clip.
[[nodiscard]] Point pointOn(const Pose& part, Point local);

// Takes a pose that is given relative to `parent` into the clip.
void mount(Pose& pose, const Pose& parent);

// Lays a limb, drawn along its x axis over `drawnLength`, from root to tip. Its knee bows out as the ends close in.
void span(Pose& limb, Point root, Point tip, double drawnLength);

// A foot's place in a walk. Phase 0 to 1 is one step, from the middle of the stance.
struct Footfall {
    double ahead = 0; // -1 to 1, falling evenly while the foot is planted
    double lift = 0;  // 0 to 1
};
[[nodiscard]] Footfall footfall(double phase);

// The frames from one label to its closing one.
struct Section {
    int first = 1;
    int last = 1;

    [[nodiscard]] constexpr bool contains(int frame) const { return frame >= first && frame <= last; }
    [[nodiscard]] constexpr double progress(int frame) const {
        return static_cast<double>(frame - first) / (last - first);
    }
};

// A sine wave that repeats with every whole `phase`.
[[nodiscard]] double wave(double phase);

} // namespace ombrax::rig
