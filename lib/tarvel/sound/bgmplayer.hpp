// One music track at a time, paused and resumed with the game.
#pragma once

#include "lib/tarvel/type/soundtype.hpp"
#include "lib/util/log.hpp"

namespace platform {
class Audio;
class Dispatcher;
} // namespace platform

namespace ombrax {

class Env;

class BGMPlayer {
public:
    static constexpr int ENDLESS = -1;

    BGMPlayer(platform::Audio& audio, platform::Dispatcher& dispatcher, Log& log, const Env& env);

    // `loops` counts the repeats. With a follow-on the track plays once, and the follow-on loops if it ends by itself.
    void playBGM(SoundType track, int loops = ENDLESS, double fadeIn = 0, std::optional<SoundType> next = {});
    void fadeoutBGM(double milliseconds = 3000);
    // While music is on, this also cuts every sound effect.
    void stopBGM();

    // The track that is playing or paused.
    [[nodiscard]] std::optional<SoundType> current() const;

private:
    platform::Audio& audio_;
    const Env& env_;
    Logger logger_;
    std::optional<SoundType> track_;
    bool isPaused_ = false;
    platform::Handle completion_;
    platform::Handle onPause_;
    platform::Handle onResume_;
};

} // namespace ombrax
