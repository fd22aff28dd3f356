// Plays a replay back on the headless twin, as a viewer with the settings as they come watches it, at normal speed. The
// replay server asks it whether an upload is a game that plays as it claims.
#pragma once

#include "lib/tarvel/base/replayrecord.hpp"
#include "services/judge.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace ombrax {

struct Playback {
    double score = 0;        // at the end, or where it stopped
    bool isDrifting = false; // a random check found other numbers than were recorded
    bool hasEnded = false;   // the game ended within the frames allowed
    bool hasReadAll = false; // every frame and random check of every stage was read before it ended
    int frames = 0;          // display frames
};

// Empty for a text that is no replay. Stops at the first drift, or after `maxFrames` display frames.
[[nodiscard]] std::optional<Playback> playBack(std::string_view text, int maxFrames);
// The same with the record already read from the text.
[[nodiscard]] std::optional<Playback> playBack(ReplayRecord record, std::string_view text, int maxFrames);

// Reads the replay, holds its header to the claim and to what the game writes, and plays it back.
[[nodiscard]] services::Verdict judgeUpload(const services::Claim& claim);

} // namespace ombrax
