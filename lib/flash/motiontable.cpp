#include "lib/flash/motiontable.hpp"

#include <stdexcept>
#include <string>

namespace ombrax {
namespace {

Pose withKey(const Pose& pose, const KeyPose& key) {
    return {.x = key.x.value_or(pose.x),
            .y = key.y.value_or(pose.y),
            .rotation = key.rotation.value_or(pose.rotation),
            .xScale = key.xScale.value_or(key.scale.value_or(pose.xScale)),
            .yScale = key.yScale.value_or(key.scale.value_or(pose.yScale)),
            .alpha = key.alpha.value_or(pose.alpha),
            .isVisible = key.isVisible.value_or(pose.isVisible)};
}

Pose between(const Pose& from, const Pose& to, double share) {
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return {.x = mix(from.x, to.x),
            .y = mix(from.y, to.y),
            .rotation = mix(from.rotation, to.rotation),
            .xScale = mix(from.xScale, to.xScale),
            .yScale = mix(from.yScale, to.yScale),
            .alpha = mix(from.alpha, to.alpha),
            .isVisible = from.isVisible};
}

} // namespace

Pose poseAt(const std::vector<KeyPose>& keys, int frame) {
    if (keys.empty()) return {};
    Pose pose = withKey({}, keys.front());
    for (std::size_t i = 1; i < keys.size() && keys[i - 1].frame < frame; ++i) {
        const KeyPose& key = keys[i];
        const Pose next = withKey(pose, key);
        if (frame < key.frame) {
            const int start = keys[i - 1].frame;
            const double progress = static_cast<double>(frame - start) / (key.frame - start);
            return between(pose, next, platform::ease(key.easing, progress));
        }
        pose = next;
    }
    return pose;
}

MotionTable::MotionTable(MotionSource source) : MotionSource(std::move(source)) {
    moves_.reserve(static_cast<std::size_t>(totalFrames) * parts.size());
    for (int frame = 1; frame <= totalFrames; ++frame) {
        for (const MotionPart& part : parts) {
            Pose& pose = moves_.emplace_back(poseAt(part.keys, frame));
            if (part.derive) part.derive(frame, pose);
        }
    }
}

int MotionTable::frameOf(std::string_view label) const {
    for (const MotionLabel& entry : labels) {
        if (entry.name == label) return entry.frame;
    }
    throw std::out_of_range(std::string(filename) + " has no label " + std::string(label));
}

std::size_t MotionTable::partOf(std::string_view mc) const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].mc == mc) return i;
    }
    throw std::out_of_range(std::string(filename) + " has no part " + std::string(mc));
}

} // namespace ombrax
