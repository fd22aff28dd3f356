// Audio on the virtual clock: nothing sounds, and everything is noted.
#pragma once

#include "platform/clockedaudio.hpp"

namespace platform {

class HeadlessAudio final : public ClockedAudio {
public:
    struct Stream {
        std::string path;
        int loops = 0;

        friend bool operator==(const Stream&, const Stream&) = default;
    };

    HeadlessAudio(Scheduler& scheduler, std::string assetFolder) : ClockedAudio(scheduler, std::move(assetFolder)) {}

    SoundId loadSound(std::string_view path) override;
    void disposeSound(SoundId sound) override;
    void playSound(SoundId sound) override;
    [[nodiscard]] double soundLength(SoundId sound) const override;

    // Empty while the channel is free.
    [[nodiscard]] const std::string& streamPath() const { return streamPath_; }
    // As if it had reached its end. A stream without a readable Ogg file ends in no other way.
    void finishStream() { endStream(true); }

    std::vector<std::string> playedSounds;
    std::vector<Stream> playedStreams;

private:
    void openStream(std::string_view path, int loops) override;
    void closeStream() override { streamPath_.clear(); }
    bool advanceStream() override { return !framesLeft_ || --*framesLeft_ > 0; }
    void stopSounds() override {}

    std::vector<std::string> sounds_; // by id; empty once disposed
    std::string streamPath_;
    std::optional<double> framesLeft_;
};

} // namespace platform
