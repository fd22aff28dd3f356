// One number for a whole game: the play hash of every game frame, folded together.
#pragma once

#include <cstdint>

namespace ombrax::drive {

class Rig;

// Make it before the game starts, and keep it for as long as games are started. It sees every frame step, however many
// run in a display frame.
class RunningHash {
public:
    explicit RunningHash(Rig& rig);
    RunningHash(const RunningHash&) = delete;
    RunningHash& operator=(const RunningHash&) = delete;
    ~RunningHash() = default;

    std::uint64_t value = 0;
    int frames = 0;
    double score = 0; // as the last frame step found it
};

} // namespace ombrax::drive
