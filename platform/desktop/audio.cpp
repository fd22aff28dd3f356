#include "platform/desktop/audio.hpp"

#include "platform/desktop/library.hpp"
#include "platform/files.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/mman.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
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
constexpr int BYTES_A_FRAME = 2 * sizeof(Sint16);
// A decoder takes about 170 KiB while it plays, and several may play one effect at once: shorter effects, and any
// longer than a minute, are held decoded.
constexpr std::size_t SHORTEST_STREAMED = std::size_t{128} << 10;
constexpr std::size_t LONGEST_STREAMED = std::size_t{60} * DesktopAudio::SAMPLE_RATE * BYTES_A_FRAME;

// SDL_mixer brings a synthesiser and the codecs and sound servers that it may use.
#define MIXER_ENTRIES(ENTRY)                                                                                           \
    ENTRY(Mix_OpenAudioDevice)                                                                                         \
    ENTRY(Mix_CloseAudio)                                                                                              \
    ENTRY(Mix_Quit)                                                                                                    \
    ENTRY(Mix_AllocateChannels)                                                                                        \
    ENTRY(Mix_Volume)                                                                                                  \
    ENTRY(Mix_LoadWAV)                                                                                                 \
    ENTRY(Mix_FreeChunk)                                                                                               \
    ENTRY(Mix_QuickLoad_RAW)                                                                                           \
    ENTRY(Mix_PlayChannel)                                                                                             \
    ENTRY(Mix_Playing)                                                                                                 \
    ENTRY(Mix_RegisterEffect)                                                                                          \
    ENTRY(Mix_GroupOldest)                                                                                             \
    ENTRY(Mix_HaltChannel)                                                                                             \
    ENTRY(Mix_LoadMUS)                                                                                                 \
    ENTRY(Mix_FreeMusic)                                                                                               \
    ENTRY(Mix_PlayMusic)                                                                                               \
    ENTRY(Mix_PlayingMusic)                                                                                            \
    ENTRY(Mix_VolumeMusic)                                                                                             \
    ENTRY(Mix_PauseMusic)                                                                                              \
    ENTRY(Mix_ResumeMusic)

// SDL_mixer decodes Ogg Vorbis with it too.
#define VORBIS_ENTRIES(ENTRY)                                                                                          \
    ENTRY(ov_open_callbacks)                                                                                           \
    ENTRY(ov_clear)                                                                                                    \
    ENTRY(ov_info)                                                                                                     \
    ENTRY(ov_pcm_total)                                                                                                \
    ENTRY(ov_read)

struct MixerLibrary {
    MIXER_ENTRIES(OMBRAX_ENTRY)
    VORBIS_ENTRIES(OMBRAX_ENTRY)
};

// Null when SDL_mixer or the Vorbis decoder is missing, which is said once. Loaded once for the rest of the process.
const MixerLibrary* loadedMixer() {
    return openLate<MixerLibrary>(
        "libSDL2_mixer-2.0.so.0", "no sound can be played", OMBRAX_BIND_ALL(MIXER_ENTRIES),
        [](MixerLibrary& table) { return whyUnbound("libvorbisfile.so.3", table, OMBRAX_BIND_ALL(VORBIS_ENTRIES)); });
}

// Of what exists only once the device is open.
const MixerLibrary& mix() {
    return *loadedMixer();
}

template <class T, auto MixerLibrary::*release>
using MixerOwned = LibraryOwned<T, mix, release>;

// An Ogg Vorbis file in memory, decoded as it plays: its samples would take seven times the room.
class Voice {
public:
    // Null unless it is stereo at the mixer's rate, which the mixer would play just as it is decoded.
    static std::unique_ptr<Voice> open(std::shared_ptr<const std::string> file) {
        auto voice = std::unique_ptr<Voice>(new Voice(std::move(file)));
        if (mix().ov_open_callbacks(voice.get(), &voice->decoder_, nullptr, 0, CALLBACKS) != 0) return nullptr;
        voice->isOpen_ = true;
        const vorbis_info* info = mix().ov_info(&voice->decoder_, -1);
        if (!info || info->channels != 2 || info->rate != DesktopAudio::SAMPLE_RATE) return nullptr;
        return voice;
    }

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() {
        if (isOpen_) mix().ov_clear(&decoder_);
    }

    [[nodiscard]] std::size_t bytes() {
        const ogg_int64_t frames = mix().ov_pcm_total(&decoder_, -1);
        return frames > 0 ? static_cast<std::size_t>(frames) * BYTES_A_FRAME : 0;
    }

    // The next samples, or silence past the end.
    void fill(Uint8* buffer, int bytes) {
        int section = 0;
        while (bytes > 0) {
            const long got = mix().ov_read(&decoder_, reinterpret_cast<char*>(buffer), bytes,
                                           SDL_BYTEORDER == SDL_BIG_ENDIAN, sizeof(Sint16), 1, &section);
            if (got == OV_HOLE) continue;
            if (got <= 0) break;
            buffer += got;
            bytes -= static_cast<int>(got);
        }
        std::fill_n(buffer, std::max(bytes, 0), Uint8{0});
    }

private:
    explicit Voice(std::shared_ptr<const std::string> file) : file_(std::move(file)) {}

    static std::size_t read(void* into, std::size_t size, std::size_t count, void* self) {
        Voice& voice = *static_cast<Voice*>(self);
        const std::size_t bytes = std::min(size * count, voice.file_->size() - voice.at_);
        std::copy_n(voice.file_->data() + voice.at_, bytes, static_cast<char*>(into));
        voice.at_ += bytes;
        return size == 0 ? 0 : bytes / size;
    }

    static int seek(void* self, ogg_int64_t offset, int whence) {
        Voice& voice = *static_cast<Voice*>(self);
        const auto size = static_cast<ogg_int64_t>(voice.file_->size());
        const ogg_int64_t from = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(voice.at_)
                                                      : size;
        if (from + offset < 0 || from + offset > size) return -1;
        voice.at_ = static_cast<std::size_t>(from + offset);
        return 0;
    }

    static long tell(void* self) { return static_cast<long>(static_cast<Voice*>(self)->at_); }

    static constexpr ov_callbacks CALLBACKS{read, seek, nullptr, tell};

    std::shared_ptr<const std::string> file_;
    std::size_t at_ = 0;
    OggVorbis_File decoder_{};
    bool isOpen_ = false;
};

// On the mixer's thread. The channel plays silence as long as the effect, and this writes the effect over it.
void playVoice(int /*channel*/, void* buffer, int bytes, void* voice) {
    static_cast<Voice*>(voice)->fill(static_cast<Uint8*>(buffer), bytes);
}

void releaseVoice(int /*channel*/, void* voice) {
    delete static_cast<Voice*>(voice);
}

// Silence that takes no memory until it is written, which it never is.
class Silence {
public:
    Silence() : bytes_(mmap(nullptr, LONGEST_STREAMED, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {}
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
    ~Silence() {
        if (bytes_ != MAP_FAILED) munmap(bytes_, LONGEST_STREAMED);
    }

    // Null when there is none that long.
    [[nodiscard]] Mix_Chunk* chunk(std::size_t bytes) const {
        if (bytes_ == MAP_FAILED || bytes < SHORTEST_STREAMED || bytes > LONGEST_STREAMED) return nullptr;
        return mix().Mix_QuickLoad_RAW(static_cast<Uint8*>(bytes_), static_cast<Uint32>(bytes));
    }

private:
    void* bytes_;
};

// Decoded at first need, so that loading a table of effects does not hold up the first frame.
struct Effect {
    std::string path;          // empty once disposed
    std::string undecodedFile; // empty once decoded
    // An effect that streams keeps its file, and plays silence of its length on a channel.
    std::shared_ptr<const std::string> file;
    // Freeing it stops the channels that play it.
    MixerOwned<Mix_Chunk, &MixerLibrary::Mix_FreeChunk> decoded;

    [[nodiscard]] bool isStreamed() const { return file != nullptr; }

    // Null when the file is missing or broken.
    Mix_Chunk* chunk(const Silence& silence) {
        if (undecodedFile.empty()) return decoded.get();
        const std::string name = std::exchange(undecodedFile, {});
        if (auto bytes = readFile(name)) {
            auto held = std::make_shared<const std::string>(std::move(*bytes));
            if (const auto voice = Voice::open(held)) {
                if (Mix_Chunk* silent = silence.chunk(voice->bytes())) {
                    file = std::move(held);
                    decoded.reset(silent);
                    return silent;
                }
            }
        }
        decoded.reset(mix().Mix_LoadWAV(name.c_str()));
        return decoded.get();
    }
};

// As the mixer would choose one: the first that is free, or else the one that has played longest.
int freeChannel() {
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (mix().Mix_Playing(channel) == 0) return channel;
    }
    const int oldest = mix().Mix_GroupOldest(ANY_CHANNEL);
    mix().Mix_HaltChannel(oldest);
    return oldest;
}

// Whether the device is open; else why not is said, once.
bool startMixer() {
    if (!loadedMixer()) return false;
    const auto noDevice = [] {
        std::cerr << "no audio device, so there is no sound: " << SDL_GetError() << '\n';
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return noDevice();
    if (mix().Mix_OpenAudioDevice(DesktopAudio::SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0) {
        noDevice();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mix().Mix_AllocateChannels(CHANNELS);
    mix().Mix_Volume(ANY_CHANNEL, FULL_VOLUME);
    return true;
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
            if (!effect.undecodedFile.empty() && left-- > 0) effect.chunk(silence);
        }
    }

    State state = State::Waiting;
    Handle framing;
    bool isFirstFramePast = false;
    Silence silence;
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
    Mix_Chunk* chunk = effect.chunk(mixer_->silence);
    if (!chunk) {
        if (!effect.path.empty()) reportMissing(effect.path);
        return;
    }
    std::unique_ptr<Voice> voice = effect.isStreamed() ? Voice::open(effect.file) : nullptr;
    if (effect.isStreamed() && !voice) return;
    const int channel = freeChannel();
    // Before the channel plays, so that its first buffer is heard.
    if (voice && mix().Mix_RegisterEffect(channel, playVoice, releaseVoice, voice.get()) != 0) voice.release();
    mix().Mix_PlayChannel(channel, chunk, 0);
}

// Decoding needs the device, which opens at once if it is asked for this before the first frame.
double DesktopAudio::soundLength(SoundId sound) const {
    const_cast<DesktopAudio*>(this)->openDevice();
    const Mix_Chunk* chunk = hasDevice() ? mixer_->slotOf(sound).chunk(mixer_->silence) : nullptr;
    return chunk ? 1000.0 * chunk->alen / (BYTES_A_FRAME * SAMPLE_RATE) : 0;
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

// A paused stream is silent too: one that was paused before the device opened starts and pauses at once, and the
// mixer's thread may mix a buffer between the two.
void DesktopAudio::streamVolumeChanged() {
    const double volume = isStreamPaused() ? 0 : streamVolume();
    if (hasDevice()) mix().Mix_VolumeMusic(static_cast<int>(std::lround(volume * FULL_VOLUME)));
}

void DesktopAudio::streamPauseChanged() {
    if (!hasDevice()) return;
    if (isStreamPaused()) {
        mix().Mix_PauseMusic();
        streamVolumeChanged();
    } else {
        streamVolumeChanged();
        mix().Mix_ResumeMusic();
    }
}

} // namespace platform
