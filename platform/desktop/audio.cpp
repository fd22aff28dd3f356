#include "platform/desktop/audio.hpp"

#include "platform/desktop/owned.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <iostream>
#include <utility>

namespace platform {
namespace {

constexpr int BUFFER_FRAMES = 512; // under one display frame, so that every step of a fade is heard
constexpr int CHANNELS = 48;
constexpr int ANY_CHANNEL = -1;
constexpr int FULL_VOLUME = static_cast<int>(DesktopAudio::MASTER_LEVEL * MIX_MAX_VOLUME);
constexpr int EFFECTS_DECODED_PER_FRAME = 2;

// Decoded at first need, so that loading a table of effects does not hold up the first frame.
struct Effect {
    std::string path;          // empty once disposed
    std::string undecodedFile; // empty once decoded
    Owned<Mix_Chunk, Mix_FreeChunk> decoded;

    // Null when the file is missing or broken.
    Mix_Chunk* chunk() {
        if (!undecodedFile.empty()) decoded.reset(Mix_LoadWAV(std::exchange(undecodedFile, {}).c_str()));
        return decoded.get();
    }
};

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(DesktopAudio::SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

struct DesktopAudio::Mixer {
    Mixer() {
        Mix_AllocateChannels(CHANNELS);
        Mix_Volume(ANY_CHANNEL, FULL_VOLUME);
    }

    ~Mixer() {
        music.reset();
        sounds.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Effect& slotOf(SoundId sound) { return sounds.at(static_cast<std::size_t>(sound)); }

    // Ahead of need, so that none is left to decode in the middle of play; but not before the first frame is shown.
    void decodeSome() {
        if (!std::exchange(isFirstFramePast, true)) return;
        int left = EFFECTS_DECODED_PER_FRAME;
        for (Effect& effect : sounds) {
            if (!effect.undecodedFile.empty() && left-- > 0) effect.chunk();
        }
    }

    Handle decoding;
    bool isFirstFramePast = false;
    std::vector<Effect> sounds; // by id
    Owned<Mix_Music, Mix_FreeMusic> music;
};

DesktopAudio::DesktopAudio(Scheduler& scheduler, std::string assetFolder)
    : ClockedAudio(scheduler, std::move(assetFolder)) {
    if (openDevice()) {
        mixer_ = std::make_unique<Mixer>();
        mixer_->decoding = scheduler.enterFrame.listen([this] { mixer_->decodeSome(); });
    } else {
        std::cerr << "no audio device, so there is no sound: " << SDL_GetError() << '\n';
    }
    reporting_ =
        onMissing.listen([](std::string_view path) { std::cerr << "missing or broken sound: " << path << '\n'; });
}

DesktopAudio::~DesktopAudio() = default;

bool DesktopAudio::hasDevice() const {
    return mixer_ != nullptr;
}

SoundId DesktopAudio::loadSound(std::string_view path) {
    if (!mixer_) return {};
    mixer_->sounds.push_back({std::string(path), fileOf(path)});
    return SoundId{mixer_->sounds.size() - 1};
}

void DesktopAudio::disposeSound(SoundId sound) {
    if (mixer_) mixer_->slotOf(sound) = {};
}

void DesktopAudio::playSound(SoundId sound) {
    if (!mixer_) return;
    Effect& effect = mixer_->slotOf(sound);
    Mix_Chunk* chunk = effect.chunk();
    if (!chunk && !effect.path.empty()) reportMissing(effect.path);
    // With every channel taken, the sound that has played longest gives way.
    if (chunk && Mix_PlayChannel(ANY_CHANNEL, chunk, 0) < 0) Mix_PlayChannel(Mix_GroupOldest(ANY_CHANNEL), chunk, 0);
}

double DesktopAudio::soundLength(SoundId sound) const {
    const Mix_Chunk* chunk = mixer_ ? mixer_->slotOf(sound).chunk() : nullptr;
    return chunk ? 1000.0 * chunk->alen / (2 * sizeof(Sint16) * SAMPLE_RATE) : 0;
}

void DesktopAudio::stopSounds() {
    if (mixer_) Mix_HaltChannel(ANY_CHANNEL);
}

void DesktopAudio::openStream(std::string_view path, int loops) {
    isEndless_ = loops == ENDLESS;
    if (!mixer_) return;
    mixer_->music.reset(Mix_LoadMUS(fileOf(path).c_str()));
    streamVolumeChanged();
    if (!mixer_->music || Mix_PlayMusic(mixer_->music.get(), isEndless_ ? -1 : loops + 1) != 0) reportMissing(path);
}

void DesktopAudio::closeStream() {
    if (mixer_) mixer_->music.reset();
}

// A stream that cannot sound has no length: it ends at once unless it is endless.
bool DesktopAudio::advanceStream() {
    return isEndless_ || (mixer_ && Mix_PlayingMusic() != 0);
}

void DesktopAudio::streamVolumeChanged() {
    if (mixer_) Mix_VolumeMusic(static_cast<int>(std::lround(streamVolume() * FULL_VOLUME)));
}

void DesktopAudio::streamPauseChanged() {
    if (mixer_) isStreamPaused() ? Mix_PauseMusic() : Mix_ResumeMusic();
}

} // namespace platform
