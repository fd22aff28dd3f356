// ombrax-capture-mix REPLAY OUT.wav [--trial]: plays a replay in the game's own window and writes all that its mixer
// puts out, as 16-bit stereo at the mixer's rate. Time is the mixer's: the game steps one display frame for each
// 1/60 s that has been mixed, and the mixer waits for it, so a game of twenty minutes is captured in two or three.

#include "launch.hpp"
#include "lib/app.hpp"
#include "lib/tarvel/content/gamecontent.hpp"
#include "platform/desktop/audio.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/files.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace {

using namespace ombrax;

constexpr int FRAMES_A_SECOND = 60;
constexpr int BYTES_A_FRAME = 2 * sizeof(Sint16);

// Each buffer is mixed only once the game has passed its end, and the device rests while the game catches up: an
// effect sounds from the buffer after the frame that starts it, as in the game.
class Tap {
public:
    explicit Tap(const std::string& path) : file_(path, std::ios::binary) {
        if (!file_) throw std::runtime_error("cannot write " + path);
        writeHeader();
        device_ = playingDevice();
        Mix_SetPostMix(hear, this);
    }

    ~Tap() {
        Mix_SetPostMix(nullptr, nullptr);
        SDL_PauseAudioDevice(device_, 0);
    }

    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;

    // Lets the mixer run until it has mixed all that ends at or before the game's time.
    void catchUp(long long gameFrames) {
        std::unique_lock lock(mutex_);
        allowed_ = gameFrames * platform::DesktopAudio::SAMPLE_RATE / FRAMES_A_SECOND;
        const auto isCaughtUp = [&] { return mixed_ + bufferFrames_ > allowed_; };
        if (isCaughtUp()) return;
        // Not under our lock: the mixer's thread takes the two in the other order.
        lock.unlock();
        SDL_PauseAudioDevice(device_, 0);
        lock.lock();
        caughtUp_.wait(lock, isCaughtUp);
    }

    void finish() {
        writeHeader();
        if (!file_) throw std::runtime_error("the capture could not be written");
    }

private:
    static SDL_AudioDeviceID playingDevice() {
        for (SDL_AudioDeviceID id = 1; id < 16; ++id) {
            if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
        }
        throw std::runtime_error("the mixer has no device");
    }

    // On the mixer's thread, which holds the device's lock; SDL's locks let the same thread take them again.
    static void hear(void* self, Uint8* stream, int bytes) {
        Tap& tap = *static_cast<Tap*>(self);
        const std::lock_guard lock(tap.mutex_);
        tap.bufferFrames_ = bytes / BYTES_A_FRAME;
        tap.file_.write(reinterpret_cast<const char*>(stream), bytes);
        tap.mixed_ += tap.bufferFrames_;
        if (tap.mixed_ + tap.bufferFrames_ > tap.allowed_) {
            SDL_PauseAudioDevice(tap.device_, 1);
            tap.caughtUp_.notify_one();
        }
    }

    void writeHeader() {
        const auto data = static_cast<std::uint32_t>(mixed_ * BYTES_A_FRAME);
        const std::uint32_t rate = platform::DesktopAudio::SAMPLE_RATE;
        const auto word = [&](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) file_.put(static_cast<char>(value >> (8 * i)));
        };
        file_.seekp(0);
        file_.write("RIFF", 4);
        word(36 + data, 4);
        file_.write("WAVEfmt ", 8);
        word(16, 4);
        word(1, 2); // integer samples
        word(2, 2);
        word(rate, 4);
        word(rate * BYTES_A_FRAME, 4);
        word(BYTES_A_FRAME, 2);
        word(16, 2);
        file_.write("data", 4);
        word(data, 4);
        file_.seekp(0, std::ios::end);
    }

    std::ofstream file_;
    SDL_AudioDeviceID device_ = 0;
    std::mutex mutex_;
    std::condition_variable caughtUp_;
    long long mixed_ = 0;
    long long allowed_ = 0;
    long long bufferFrames_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    try {
        const bool isTrial = argc == 4 && std::string_view(argv[3]) == "--trial";
        if (argc != 3 && !isTrial) throw std::runtime_error("usage: ombrax-capture-mix REPLAY OUT.wav [--trial]");
        const std::string replay = platform::readFile(argv[1]).value_or("");
        // The disk device writes nowhere; its pause between buffers only keeps its thread from spinning.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);

        const platform::TemporaryFolder data;
        const platform::Options options{.dataFolder = data.path()};
        const Launch launch(options);
        platform::Desktop desktop(VIEWPORT, {.title = "Ombrax",
                                             .dataFolder = options.dataFolder,
                                             .halfScalePictures = HALF_SCALE_PICTURES,
                                             .opensAudioAtOnce = true});
        App app(desktop.platform(), launch.setup());
        Tap tap(argv[2]);
        long long frames = 0;
        const auto step = [&] {
            desktop.advance();
            tap.catchUp(++frames);
        };
        while (app.switcher.currentType() != ContentType::TITLE || app.switcher.isCurtainShown()) step();
        app.env.setTrial(isTrial);
        if (!app.replay.read(replay)) throw std::runtime_error("not a replay");
        app.switcher.show(ContentType::GAMEREPLAY);
        while (app.game() != nullptr) step();
        tap.finish();
        std::printf("%lld frames\n", frames);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
