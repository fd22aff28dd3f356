// A recorded game and its text form: compact JSON in which runs of "N" are written "5N", "10N" and "100N".
#pragma once

#include "lib/tarvel/type/difficulty.hpp"
#include "platform/geometry.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrax {

// What the player did in one frame.
struct FrameInput {
    std::int16_t posx = 0; // the ship's new target; 0, which no target can be, when it did not move
    std::int16_t posy = 0;
    std::optional<bool> button1; // the boost button's new state

    [[nodiscard]] bool hasTarget() const { return posx != 0; }
    [[nodiscard]] platform::Point target() const { return {static_cast<double>(posx), static_cast<double>(posy)}; }
    void setTarget(platform::Point p) { posx = static_cast<std::int16_t>(p.x), posy = static_cast<std::int16_t>(p.y); }
    friend bool operator==(const FrameInput&, const FrameInput&) = default;
};

struct ReplayRecord {
    struct Header {
        std::string revision;
        double seed = 0;
        Difficulty difficulty = Difficulty::NORMAL;
        std::optional<int> remain;
        double score = 0;
        std::string userName;

        friend bool operator==(const Header&, const Header&) = default;
    };

    struct Stage {
        std::vector<FrameInput> inputs; // from frame 1
        std::vector<int> randomcheck;

        friend bool operator==(const Stage&, const Stage&) = default;
    };

    Header header;
    std::map<int, Stage> stages; // by stage id

    friend bool operator==(const ReplayRecord&, const ReplayRecord&) = default;
};

[[nodiscard]] std::string writeReplayText(const ReplayRecord& record);
// Empty for a text that no game could have written. Unknown keys are ignored.
[[nodiscard]] std::optional<ReplayRecord> readReplayText(std::string_view text);

} // namespace ombrax
