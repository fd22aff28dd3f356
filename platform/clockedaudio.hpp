// The stream channel's state, fades and completions, stepped once a display frame. A back end adds the sound.
#pragma once

#include "platform/audio.hpp"
#include "platform/completion.hpp"

namespace platform {

class ClockedAudio : public Audio {
public:
    Handle playStream(std::string_view path, int loops, std::function<void(bool completed)> onComplete) final;
    void setStreamMaxVolume(double volume) final;
    void fadeStream(double volume, double milliseconds) final;
    void fadeOutStream(double milliseconds) final;
    void pauseStream() final;
    void resumeStream() final;
    [[nodiscard]] bool isStreamBusy() const final { return isBusy_; }
    void stopAll() final;
    [[nodiscard]] std::vector<std::string> missing() const final { return missing_; }

    [[nodiscard]] bool isStreamPaused() const { return isPaused_; }
    // The channel's volume, held to its maximum.
    [[nodiscard]] double streamVolume() const;

    // Hears each missing or broken file once.
    Signal<std::string_view> onMissing;

protected:
    ClockedAudio(Scheduler& scheduler, std::string assetFolder);

    // Where a path's sound lies. Only the Ogg set is shipped: it stands in for every file under "iphone/".
    [[nodiscard]] std::string fileOf(std::string_view path) const;
    void reportMissing(std::string_view path);
    void endStream(bool completed);

private:
    struct Fade {
        double to = 0;
        int framesLeft = 0;
        bool thenStops = false;
    };

    virtual void openStream(std::string_view path, int loops) = 0;
    virtual void closeStream() = 0;
    // Asked once for each display frame that the stream plays.
    virtual bool advanceStream() = 0;
    virtual void streamVolumeChanged() {}
    virtual void streamPauseChanged() {}
    virtual void stopSounds() {}

    void startFade(double volume, double milliseconds, bool thenStops);
    void stepFade();
    void setPaused(bool isPaused);

    Scheduler& scheduler_;
    std::string assetFolder_;
    std::vector<std::string> missing_;
    bool isBusy_ = false;
    bool isPaused_ = false;
    double volume_ = 1;
    double maxVolume_ = 1;
    Fade fade_;
    Completion<bool> completion_;
    Handle eachFrame_;
};

} // namespace platform
