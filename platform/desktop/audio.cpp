#include "platform/desktop/audio.hpp"

#include "platform/desktop/library.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <iostream>
#include <optional>
#include <utility>

namespace platform {
namespace {

constexpr int BUFFER_FRAMES = 512; // under one display frame, so that every step of a fade is heard
constexpr int CHANNELS = 48;
constexpr int ANY_CHANNEL = -1;
constexpr int FULL_VOLUME = static_cast<int>(DesktopAudio::MASTER_LEVEL * MIX_MAX_VOLUME);
constexpr int EFFECTS_DECODED_PER_FRAME = 2;

// SDL_mixer brings a synthesiser and the codecs and sound servers that it may use.
#define MIXER_ENTRIES(ENTRY)                                                                                           \
    ENTRY(Mix_OpenAudioDevice)                                                                                         \
    ENTRY(Mix_CloseAudio)                                                                                              \
    ENTRY(Mix_Quit)                                                                                                    \
    ENTRY(Mix_AllocateChannels)                                                                                        \
    ENTRY(Mix_Volume)                                                                                                  \
    ENTRY(Mix_LoadWAV)                                                                                                 \
    ENTRY(Mix_FreeChunk)                                                                                               \
    ENTRY(Mix_PlayChannel)                                                                                             \
    ENTRY(Mix_GroupOldest)                                                                                             \
    ENTRY(Mix_HaltChannel)                                                                                             \
    ENTRY(Mix_LoadMUS)                                                                                                 \
    ENTRY(Mix_FreeMusic)                                                                                               \
    ENTRY(Mix_PlayMusic)                                                                                               \
    ENTRY(Mix_PlayingMusic)                                                                                            \
    ENTRY(Mix_VolumeMusic)                                                                                             \
    ENTRY(Mix_PauseMusic)                                                                                              \
    ENTRY(Mix_ResumeMusic)

struct MixerLibrary {
    MIXER_ENTRIES(OMBRAX_ENTRY)
};

// Null when SDL_mixer is missing. Loaded once for the rest of the process.
const MixerLibrary* loadedMixer() {
    static const MixerLibrary* const loaded = []() -> const MixerLibrary* {
        static MixerLibrary table;
        void* library = openLibrary("libSDL2_mixer-2.0.so.0");
        return library && (true MIXER_ENTRIES(OMBRAX_BIND_ENTRY)) ? &table : nullptr;
    }();
    return loaded;
}

// Of what exists only once the device is open.
const MixerLibrary& mix() {
    return *loadedMixer();
}

template <class T, auto MixerLibrary::*release>
using MixerOwned = LibraryOwned<T, mix, release>;

// Decoded at first need, so that loading a table of effects does not hold up the first frame.
struct Effect {
    std::string path;          // empty once disposed
    std::string undecodedFile; // empty once decoded
    MixerOwned<Mix_Chunk, &MixerLibrary::Mix_FreeChunk> decoded;

    // Null when the file is missing or broken.
    Mix_Chunk* chunk() {
        if (!undecodedFile.empty()) decoded.reset(mix().Mix_LoadWAV(std::exchange(undecodedFile, {}).c_str()));
        return decoded.get();
    }
};

bool startMixer() {
    if (!loadedMixer()) {
        SDL_SetError("SDL_mixer cannot be loaded");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix().Mix_OpenAudioDevice(DesktopAudio::SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0) {
        mix().Mix_AllocateChannels(CHANNELS);
        mix().Mix_Volume(ANY_CHANNEL, FULL_VOLUME);
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

struct DesktopAudio::Mixer {
    enum class State { Waiting, Open, Failed };

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() {
        if (state != State::Open) return;
        music.reset();
        sounds.clear();
        mix().Mix_CloseAudio();
        mix().Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Effect& slotOf(SoundId sound) { return sounds.at(static_cast<std::size_t>(sound)); }

    // Ahead of need, so that none is left to decode in the middle of play.
    void decodeSome() {
        int left = EFFECTS_DECODED_PER_FRAME;
        for (Effect& effect : sounds) {
            if (!effect.undecodedFile.empty() && left-- > 0) effect.chunk();
        }
    }

    State state = State::Waiting;
    Handle framing;
    bool isFirstFramePast = false;
    std::vector<Effect> sounds; // by id
    MixerOwned<Mix_Music, &MixerLibrary::Mix_FreeMusic> music;
    // What was asked before the device was open, to be played as it opens.
    std::vector<SoundId> heldSounds;
    std::optional<std::pair<std::string, int>> heldStream; // and its loops
};

DesktopAudio::DesktopAudio(Scheduler& scheduler, std::string assetFolder, Opening opening)
    : ClockedAudio(scheduler, std::move(assetFolder)), mixer_(std::make_unique<Mixer>()) {
    if (opening == Opening::AtOnce) openDevice();
    mixer_->framing = scheduler.enterFrame.listen([this] { onFrame(); });
    reporting_ =
        onMissing.listen([](std::string_view path) { std::cerr << "missing or broken sound: " << path << '\n'; });
}

DesktopAudio::~DesktopAudio() = default;

// Nothing of the mixer is loaded nor decoded before the first frame has been shown.
void DesktopAudio::onFrame() {
    if (!std::exchange(mixer_->isFirstFramePast, true)) return;
    openDevice();
    if (mixer_->state == Mixer::State::Open) mixer_->decodeSome();
}

void DesktopAudio::openDevice() {
    Mixer& mixer = *mixer_;
    if (mixer.state != Mixer::State::Waiting) return;
    if (!startMixer()) {
        std::cerr << "no audio device, so there is no sound: " << SDL_GetError() << '\n';
        mixer.state = Mixer::State::Failed;
        mixer.sounds.clear();
        mixer.heldSounds.clear();
        mixer.heldStream.reset();
        return;
    }
    mixer.state = Mixer::State::Open;
    for (const SoundId sound : std::exchange(mixer.heldSounds, {})) playSound(sound);
    if (const auto stream = std::exchange(mixer.heldStream, {})) {
        openStream(stream->first, stream->second);
        streamPauseChanged();
    }
}

bool DesktopAudio::hasDevice() const {
    return mixer_->state == Mixer::State::Open;
}

SoundId DesktopAudio::loadSound(std::string_view path) {
    if (mixer_->state == Mixer::State::Failed) return {};
    mixer_->sounds.push_back({std::string(path), fileOf(path)});
    return SoundId{mixer_->sounds.size() - 1};
}

void DesktopAudio::disposeSound(SoundId sound) {
    if (mixer_->state != Mixer::State::Failed) mixer_->slotOf(sound) = {};
}

void DesktopAudio::playSound(SoundId sound) {
    if (mixer_->state == Mixer::State::Waiting) mixer_->heldSounds.push_back(sound);
    if (mixer_->state != Mixer::State::Open) return;
    Effect& effect = mixer_->slotOf(sound);
    Mix_Chunk* chunk = effect.chunk();
    if (!chunk && !effect.path.empty()) reportMissing(effect.path);
    // With every channel taken, the sound that has played longest gives way.
    if (chunk && mix().Mix_PlayChannel(ANY_CHANNEL, chunk, 0) < 0) {
        mix().Mix_PlayChannel(mix().Mix_GroupOldest(ANY_CHANNEL), chunk, 0);
    }
}

// Decoding needs the device, which opens at once if it is asked for this before the first frame.
double DesktopAudio::soundLength(SoundId sound) const {
    const_cast<DesktopAudio*>(this)->openDevice();
    const Mix_Chunk* chunk = hasDevice() ? mixer_->slotOf(sound).chunk() : nullptr;
    return chunk ? 1000.0 * chunk->alen / (2 * sizeof(Sint16) * SAMPLE_RATE) : 0;
}

void DesktopAudio::stopSounds() {
    mixer_->heldSounds.clear();
    if (hasDevice()) mix().Mix_HaltChannel(ANY_CHANNEL);
}

void DesktopAudio::openStream(std::string_view path, int loops) {
    isEndless_ = loops == ENDLESS;
    if (mixer_->state == Mixer::State::Waiting) mixer_->heldStream.emplace(path, loops);
    if (!hasDevice()) return;
    mixer_->music.reset(mix().Mix_LoadMUS(fileOf(path).c_str()));
    streamVolumeChanged();
    if (!mixer_->music || mix().Mix_PlayMusic(mixer_->music.get(), isEndless_ ? -1 : loops + 1) != 0) {
        reportMissing(path);
    }
}

void DesktopAudio::closeStream() {
    mixer_->heldStream.reset();
    mixer_->music.reset();
}

// A stream that cannot sound has no length: it ends at once unless it is endless. One that waits for the device
// has not begun.
bool DesktopAudio::advanceStream() {
    return isEndless_ || mixer_->heldStream || (hasDevice() && mix().Mix_PlayingMusic() != 0);
}

void DesktopAudio::streamVolumeChanged() {
    if (hasDevice()) mix().Mix_VolumeMusic(static_cast<int>(std::lround(streamVolume() * FULL_VOLUME)));
}

void DesktopAudio::streamPauseChanged() {
    if (hasDevice()) isStreamPaused() ? mix().Mix_PauseMusic() : mix().Mix_ResumeMusic();
}

} // namespace platform
