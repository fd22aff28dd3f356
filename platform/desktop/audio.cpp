#include "platform/desktop/audio.hpp"

#include "platform/desktop/limiter.hpp"
#include "platform/desktop/sdl.hpp"
#include "platform/desktop/voices.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <iostream>

namespace platform {
namespace {

constexpr int BUFFER_FRAMES = 512; // under one display frame, so that every step of a fade is heard
constexpr int EFFECTS_DECODED_PER_FRAME = 2;

// Empty when the file is missing or broken.
std::vector<std::int16_t> decode(const std::string& file) {
    const Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) return {};
    const std::span wide(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
    std::vector<std::int16_t> samples(wide.size());
    std::ranges::transform(wide, samples.begin(), [](float sample) {
        return static_cast<std::int16_t>(
            std::clamp(sample * Voices::FULL_SCALE, -Voices::FULL_SCALE, Voices::FULL_SCALE - 1));
    });
    return samples;
}

// Decoded at first need, so that loading a table of effects does not hold up the first frame.
struct Effect {
    std::string path;          // empty once disposed
    std::string undecodedFile; // empty once decoded
    std::vector<std::int16_t> decoded;

    Voices::Samples samples() {
        if (!undecodedFile.empty()) decoded = decode(std::exchange(undecodedFile, {}));
        return decoded;
    }
};

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(DesktopAudio::SAMPLE_RATE, AUDIO_F32SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

struct DesktopAudio::Mixer {
    Mixer() { Mix_RegisterEffect(MIX_CHANNEL_POST, finishMix, nullptr, this); }

    ~Mixer() {
        music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Runs on the mixer's thread, when the music has been mixed.
    static void finishMix(int /*channel*/, void* stream, int bytes, void* self) {
        const std::span mix(static_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
        static_cast<Mixer*>(self)->voices.mixInto(mix);
        static_cast<Mixer*>(self)->limiter.process(mix);
    }

    Effect& slotOf(SoundId sound) { return sounds.at(static_cast<std::size_t>(sound)); }

    // Ahead of need, so that none is left to decode in the middle of play.
    void decodeSome() {
        int left = EFFECTS_DECODED_PER_FRAME;
        for (Effect& effect : sounds) {
            if (!effect.undecodedFile.empty() && left-- > 0) effect.samples();
        }
    }

    Handle decoding;
    Limiter limiter;
    std::vector<Effect> sounds; // by id
    Voices voices;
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
    if (!mixer_) return;
    Effect& effect = mixer_->slotOf(sound);
    mixer_->voices.stop(effect.decoded);
    effect = {};
}

void DesktopAudio::playSound(SoundId sound) {
    if (!mixer_) return;
    Effect& effect = mixer_->slotOf(sound);
    if (!effect.samples().empty()) {
        mixer_->voices.play(effect.samples());
    } else if (!effect.path.empty()) {
        reportMissing(effect.path);
    }
}

double DesktopAudio::soundLength(SoundId sound) const {
    return mixer_ ? 1000.0 * static_cast<double>(mixer_->slotOf(sound).samples().size()) / (2 * SAMPLE_RATE) : 0;
}

void DesktopAudio::stopSounds() {
    if (mixer_) mixer_->voices.stopAll();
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
