// Audio on SDL2_mixer, mixed in 16 bits. Without a device it keeps its state and is silent. It may open the device
// only once the first display frame has passed, as the game does, so that loading the mixer holds up no first frame:
// what it is asked to play meanwhile sounds as the device opens.
#pragma once

#include "platform/clockedaudio.hpp"

namespace platform {

// The mixer is one to a process, and so is this.
class DesktopAudio final : public ClockedAudio {
public:
    static constexpr int SAMPLE_RATE = 44'100;
    // The mixer cuts off what exceeds full scale. This keeps the recorded games and the busiest fight that
    // tools/bake/measure_sounds.py makes up 2 dB below it. A whole step of the mixer's volume, 112 of 128.
    static constexpr float MASTER_LEVEL = 0.875F;

    enum class Opening { AtOnce, AfterFirstFrame };

    DesktopAudio(Scheduler& scheduler, std::string assetFolder, Opening opening = Opening::AtOnce);
    ~DesktopAudio() override;

    SoundId loadSound(std::string_view path) override;
    void disposeSound(SoundId sound) override;
    void playSound(SoundId sound) override;
    [[nodiscard]] double soundLength(SoundId sound) const override;

    [[nodiscard]] bool hasDevice() const;

private:
    struct Mixer;

    void onFrame();
    void openDevice(); // unless it has been tried
    void openStream(std::string_view path, int loops) override;
    void closeStream() override;
    bool advanceStream() override;
    void streamVolumeChanged() override;
    void streamPauseChanged() override;
    void stopSounds() override;

    std::unique_ptr<Mixer> mixer_;
    bool isEndless_ = false;
    Handle reporting_;
};

} // namespace platform
