// Sound effects: played at once for the interface, queued by the game so that many requests sound as one.
#pragma once

#include "lib/tarvel/type/setype.hpp"
#include "platform/handle.hpp"

#include <vector>

namespace platform {
class Audio;
class Dispatcher;
class Scheduler;
enum class SoundId : std::size_t;
} // namespace platform

namespace ombrax {

class Env;

class SEPlayer {
public:
    // Loads every effect.
    SEPlayer(platform::Audio& audio, platform::Scheduler& scheduler, platform::Dispatcher& dispatcher, const Env& env);

    void playSE(SEType type);
    void addSE(SEType type);
    // Plays each kind in the queue once, unless the application is suspended, and empties the queue.
    void playSEList();
    void initialize() { queue_.clear(); }

    [[nodiscard]] const std::vector<SEType>& queue() const { return queue_; }

private:
    platform::Audio& audio_;
    std::vector<platform::SoundId> media_;
    std::vector<SEType> queue_;
    bool isAudible_ = true;
    platform::Handle onSuspend_;
    platform::Handle onResume_;
    platform::Handle resuming_;
};

} // namespace ombrax
