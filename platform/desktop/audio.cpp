#include "platform/desktop/audio.hpp"

#include "platform/desktop/background.hpp"
#include "platform/desktop/limiter.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

namespace platform {
namespace {

constexpr int BUFFER_FRAMES = 512; // under one display frame, so that every step of a fade is heard
constexpr int CHANNELS = 48;
constexpr int ANY_CHANNEL = -1;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// Decoded on a thread of its own, so that a table of effects does not hold up the first frame.
class Effect {
public:
    Effect() = default;
    Effect(std::string_view path, std::string file)
        : path(path),
          decoding_(inBackground([file = std::move(file)] { return ChunkPtr(Mix_LoadWAV(file.c_str())); })) {}

    std::string path; // empty once disposed

    // Null when the file is missing or broken.
    Mix_Chunk* chunk() {
        if (decoding_.valid()) chunk_ = decoding_.get();
        return chunk_.get();
    }

private:
    using ChunkPtr = std::unique_ptr<Mix_Chunk, Free>;

    std::future<ChunkPtr> decoding_;
    ChunkPtr chunk_;
};

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(DesktopAudio::SAMPLE_RATE, AUDIO_F32SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Runs on the mixer's thread.
void limit(int /*channel*/, void* stream, int bytes, void* limiter) {
    static_cast<Limiter*>(limiter)->process(
        {static_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

} // namespace

struct DesktopAudio::Mixer {
    Mixer() {
        Mix_Init(MIX_INIT_OGG); // now, or the decoding threads would race to do it
        Mix_AllocateChannels(CHANNELS);
        Mix_RegisterEffect(MIX_CHANNEL_POST, limit, nullptr, &limiter);
    }

    ~Mixer() {
        music.reset();
        sounds.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Effect& slotOf(SoundId sound) { return sounds.at(static_cast<std::size_t>(sound)); }

    Limiter limiter;
    std::vector<Effect> sounds; // by id
    std::unique_ptr<Mix_Music, Free> music;
};

DesktopAudio::DesktopAudio(Scheduler& scheduler, std::string assetFolder)
    : ClockedAudio(scheduler, std::move(assetFolder)) {
    if (openDevice()) {
        mixer_ = std::make_unique<Mixer>();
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
    mixer_->sounds.emplace_back(path, fileOf(path));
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
    return chunk ? 1000.0 * chunk->alen / (2 * sizeof(float) * SAMPLE_RATE) : 0;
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
    if (mixer_) Mix_VolumeMusic(static_cast<int>(std::lround(streamVolume() * MIX_MAX_VOLUME)));
}

void DesktopAudio::streamPauseChanged() {
    if (mixer_) isStreamPaused() ? Mix_PauseMusic() : Mix_ResumeMusic();
}

} // namespace platform
