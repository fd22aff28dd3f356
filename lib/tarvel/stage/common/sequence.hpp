// A stage script as the runner plays it: scroll keys and entries, indexed by frame.
#pragma once

#include "lib/tarvel/stage/common/command.hpp"

#include <stdexcept>

namespace ombrax {

using Entry = std::variant<StageEvent, Request>;

class ScriptError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
    // `index` counts the frame's entries from 0.
    ScriptError(int frame, std::size_t index, const Entry& entry, std::string_view fault);
};

struct Sequence {
    struct Frame {
        std::optional<double> scx; // a speed holds until the next key
        std::optional<double> scy;
        std::vector<Entry> seq;
    };

    std::vector<Frame> frames; // the first to be played is 1
    // The terrain that is already in view at the short-stage frame, whose own entries a jump there skips.
    std::vector<Request> shortStageTerrain;

    // Lengthens the script to hold the frame.
    Frame& operator[](int frame);

    // Throws a ScriptError for the first entry that could not run as meant.
    void check(const std::function<bool(StageEvent)>& isKnown) const;
};

} // namespace ombrax
