// Motion tables: multi-part animations, written as key poses with easing and expanded once to per-frame values.
//
//     const MotionTable& hatch_tl() {
//         static const MotionTable table({
//             .filename = "hatch_tl", .frameRate = 30, .totalFrames = 31, .labels = {{"close", 1}, {"open", 30}},
//             .parts = {{.mc = "lid", .asset = "asset/lid.png",
//                        .keys = {{.frame = 1, .y = -8}, {.frame = 30, .easing = Easing::OutQuad, .rotation = 70}}}},
//         });
//         return table;
//     }
#pragma once

#include "platform/node.hpp"
#include "platform/scheduler.hpp"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace ombrax {

using platform::BlendMode;
using platform::Easing;

struct Pose {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double xScale = 1;
    double yScale = 1;
    double alpha = 1;
    bool isVisible = true;
};

// What a key leaves out stays as the key before had it. The easing leads into this key; visibility switches at it.
// Before the first key and after the last, the part holds that key's pose.
struct KeyPose {
    int frame = 1;
    Easing easing = Easing::InOutQuad;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rotation;
    std::optional<double> scale; // both axes
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> alpha;
    std::optional<bool> isVisible;
};

struct MotionPart {
    std::string_view mc;
    std::string_view asset;
    BlendMode blendmode = BlendMode::Inherit;
    platform::ReferencePoint ref = platform::ReferencePoint::Center;
    std::vector<KeyPose> keys; // in rising order of frame
    // Runs on each frame's pose after the keys: for what is easier to compute, such as a limb that follows its joint.
    std::function<void(int frame, Pose& pose)> derive;
};

struct MotionLabel {
    std::string_view name;
    int frame = 1;
};

struct MotionSource {
    std::string_view filename;
    int frameRate = 30;
    int totalFrames = 1;
    std::vector<MotionLabel> labels;
    std::vector<MotionPart> parts; // bottom first
    bool loop = false;
    bool autoRender = false;
    bool autoRemove = false;
    bool defaultPlay = false;
    bool buttonMode = false;
    double movieWidth = 0;
    double movieHeight = 0;
    bool movieBg = false;
    platform::Color movieBgColor;
};

// The pose that the keys give at a frame.
[[nodiscard]] Pose poseAt(const std::vector<KeyPose>& keys, int frame);

class MotionTable : public MotionSource {
public:
    explicit MotionTable(MotionSource source);

    // `part` counts from 0, `frame` from 1.
    [[nodiscard]] const Pose& pose(std::size_t part, int frame) const {
        return moves_[static_cast<std::size_t>(frame - 1) * parts.size() + part];
    }

    // Both throw std::out_of_range for a name that the table lacks: a fault of the build.
    [[nodiscard]] int frameOf(std::string_view label) const;
    [[nodiscard]] std::size_t partOf(std::string_view mc) const;

private:
    std::vector<Pose> moves_;
};

} // namespace ombrax
