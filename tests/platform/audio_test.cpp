/*
 * Plays generated tones through the desktop audio and measures the samples that SDL_mixer really
 * produces, and checks streams, effects and completions with and without a device. The Sound
 * fixture encodes the tones and counts completions; Mix adds a dummy device and a hook that copies
 * each mixed buffer from the audio thread. listen() ties the two clocks together by advancing the
 * scheduler one frame for each wait on that hook, and levels are then judged by the peak of what
 * was heard.
 */
#include "platform/desktop/audio.hpp"
#include "platform/files.hpp"
#include "platform/headless/audio.hpp"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <numbers>
#include <span>

namespace platform {
namespace {

using testing::ElementsAre;

constexpr int PERIOD = 100;               // samples of the test tone
constexpr int TONE_SAMPLES = 44 * PERIOD; // a tenth of a second
constexpr float TONE_LEVEL = 0.5F;
// What one tone at full volume should peak at after mixing, since the master level is applied to
// it.
constexpr float HEARD_LEVEL = TONE_LEVEL * DesktopAudio::MASTER_LEVEL;
// No file of this name is written. writeTone() makes sound/android/tone.ogg, and the tests rely on
// the audio classes finding that for an iphone path with the ending .caf or .mp3.
constexpr std::string_view TONE = "sound/iphone/tone.caf";

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

class Sound : public testing::Test {
protected:
    void SetUp() override {
        makeFolder(folder.path() + "/sound/android");
        writeTone("tone", 1, TONE_SAMPLES);
    }

    // In every channel alike.
    void writeTone(const std::string& name, int channels, int samples) {
        // The encoder reads raw 16-bit samples from its standard input, so a tone needs no
        // intermediate file.
        const std::string command = "oggenc -Q -r -C " + std::to_string(channels) + " -q 8 -o '" + folder.path() +
                                    "/sound/android/" + name + ".ogg' -";
        FILE* encoder = popen(command.c_str(), "w");
        for (int i = 0; i < samples * channels; ++i) {
            // The integer division gives the channels of one moment the same value: in stereo, i =
            // 2 and i = 3 are both sample 1. Amplitude is 32767 * 0.5, and 100 samples make one
            // wave.
            const auto sample = static_cast<std::int16_t>(32767 * TONE_LEVEL *
                                                          std::sin(2 * std::numbers::pi * (i / channels) / PERIOD));
            std::fwrite(&sample, sizeof sample, 1, encoder);
        }
        // pclose waits for the encoder to finish, so the file is complete before it is loaded.
        ASSERT_EQ(pclose(encoder), 0);
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) scheduler.advance();
    }

    TemporaryFolder folder;
    Scheduler scheduler;
    std::vector<bool> completions;
    // Collects how streams ended: true when one ran out by itself, false when it was stopped,
    // faded out or replaced.
    std::function<void(bool)> note = [this](bool completed) { completions.push_back(completed); };
};

// The real mixer on SDL's dummy device. A display frame passes for each buffer that is mixed, however long that takes.
class Mix : public Sound {
protected:
    Mix() {
        // SDL looks the driver up when audio is opened, so the variable must be set before the
        // object is made.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio.emplace(scheduler, folder.path());
        Mix_SetPostMix(capture, this);
    }
    // The hook must go first: the members it writes to are destroyed before audio, whose device
    // would otherwise still be calling it.
    ~Mix() override { Mix_SetPostMix(nullptr, nullptr); }

    // The left channel of what was mixed meanwhile.
    std::vector<float> listen(int frames) {
        std::vector<float> heard;
        for (int i = 0; i < frames; ++i) {
            std::unique_lock lock(mutex_);
            // More than one buffer may have arrived by now; all of them are taken, so a frame
            // yields at least one buffer and sometimes more.
            mixed_.wait(lock, [&] { return !left_.empty(); });
            heard.insert(heard.end(), left_.begin(), left_.end());
            left_.clear();
            // Released before advancing, because scheduled work may call the mixer, which waits
            // for the audio thread, and that thread may be waiting for this mutex in capture().
            lock.unlock();
            scheduler.advance();
        }
        return heard;
    }

    // Of what is mixed from now on.
    float level() {
        // These two frames are thrown away: they may still hold buffers mixed before the change
        // that is being measured.
        listen(2);
        return peakOf(listen(2));
    }

    // Declared in the derived fixture, so it is destroyed before the scheduler and the folder that
    // it was given.
    std::optional<DesktopAudio> audio;

    // Runs on the audio thread, and self is the fixture passed to Mix_SetPostMix. The buffer holds
    // left and right 16-bit samples in turn, so every second one is kept and scaled to the range
    // -1 to 1: 16384 becomes 0.5.
    static void capture(void* self, Uint8* stream, int bytes) {
        Mix& mix = *static_cast<Mix*>(self);
        const std::span samples(reinterpret_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16));
        const std::lock_guard lock(mix.mutex_);
        for (std::size_t i = 0; i < samples.size(); i += 2) mix.left_.push_back(static_cast<float>(samples[i]) / 32768);
        mix.mixed_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable mixed_;
    std::vector<float> left_;
};

TEST_F(Mix, RepeatsAStreamWithoutAGapAndThenCompletes) {
    // Two repeats mean three passes, 3 * 4400 = 13200 samples. The 45 buffers of 512 samples hold
    // 23040, enough for the end and the completion to fall within them.
    const Handle playing = audio->playStream(TONE, 2, note);
    const std::vector<float> heard = listen(45);
    EXPECT_THAT(completions, ElementsAre(true));
    EXPECT_FALSE(audio->isStreamBusy());

    const auto isAudible = [](float sample) { return std::abs(sample) > 0.02F; };
    const auto first = std::ranges::find_if(heard, isAudible);
    const auto last = std::find_if(heard.rbegin(), heard.rend(), isAudible).base();
    ASSERT_NEAR(static_cast<double>(last - first), 3 * TONE_SAMPLES, 4);
    // A pass is 44 whole waves, so each sample must equal the one a wave later even across a join.
    // A gap or a lost piece would shift the wave and fail here.
    for (auto sample = first; sample + PERIOD < last; ++sample)
        ASSERT_NEAR(sample[0], sample[PERIOD], 0.05) << sample - first;
}

TEST_F(Mix, FadesOutInSmallStepsFromTheMaximumVolumeAndStops) {
    audio->setStreamMaxVolume(0.8);
    const Handle playing = audio->playStream(TONE, Audio::ENDLESS, note);
    EXPECT_NEAR(level(), 0.8 * HEARD_LEVEL, 0.03);
    audio->fadeOutStream(500);
    for (int frame = 0; frame < 30; ++frame) {
        const std::vector<float> heard = listen(1);
        // 500 ms are 30 frames. The last 100 samples hold one whole wave and thus its peak, at the
        // volume set most recently: after 15 frames, half of the maximum.
        EXPECT_NEAR(peakOf(std::span(heard).last(PERIOD)), 0.8 * HEARD_LEVEL * (30 - frame) / 30, 0.04) << frame;
    }
    EXPECT_EQ(level(), 0);
    EXPECT_THAT(completions, ElementsAre(false));
}

TEST_F(Mix, PausesAndResumes) {
    const Handle playing = audio->playStream(TONE, Audio::ENDLESS, note);
    audio->pauseStream();
    // Paused is silent but still busy, so the stream counts as playing and has not completed.
    EXPECT_EQ(level(), 0);
    EXPECT_TRUE(audio->isStreamBusy());
    audio->resumeStream();
    EXPECT_NEAR(level(), HEARD_LEVEL, 0.03);

    audio->pauseStream();
    // A stream started while another is paused must sound at once and not inherit the pause.
    const Handle next = audio->playStream(TONE, Audio::ENDLESS, note);
    EXPECT_NEAR(level(), HEARD_LEVEL, 0.03);
}

TEST_F(Mix, EffectsThatAddUpToFullScaleAreTurnedDownByTheMasterLevel) {
    const SoundId tone = audio->loadSound("sound/iphone/tone.mp3");
    EXPECT_NEAR(audio->soundLength(tone), 1000.0 * TONE_SAMPLES / DesktopAudio::SAMPLE_RATE, 1);
    for (int i = 0; i < 2; ++i) audio->playSound(tone);
    const float peak = peakOf(listen(12));
    // One buffer apart shifts the tone by 512 samples, 12 beyond whole waves, and the two peaks
    // still add up to about 1.86 times one.
    EXPECT_GT(peak, 1.4F * HEARD_LEVEL);      // twice, unless they start a buffer apart
    EXPECT_LT(peak, 2 * HEARD_LEVEL + 0.03F); // the encoding rounds a little
    EXPECT_LT(peak, 0.99F);
}

// The last effect outlasts the crowd by far, so that it still sounds when the test resumes after a stall under load.
TEST_F(Mix, WithEveryChannelTakenANewEffectStillSounds) {
    writeTone("long", 1, 5 * TONE_SAMPLES); // half a second: shorter than the effects that are streamed
    const SoundId crowd = audio->loadSound(TONE);
    const SoundId last = audio->loadSound("sound/iphone/long.caf");
    // Far more effects than can sound together are started, so the last one has to be given a
    // channel already in use.
    for (int i = 0; i < 100; ++i) audio->playSound(crowd);
    audio->playSound(last);
    // Disposing of the crowd silences it, and what remains should be the last effect alone, at the
    // level of one tone.
    audio->disposeSound(crowd);
    listen(2);
    EXPECT_NEAR(peakOf(listen(12)), HEARD_LEVEL, 0.03);
}

TEST_F(Mix, AnEffectSoundsOnceAtItsOwnLevelUnlessItIsCutShort) {
    const SoundId tone = audio->loadSound(TONE);
    audio->playSound(tone);
    EXPECT_NEAR(peakOf(listen(12)), HEARD_LEVEL, 0.03);
    // The 12 buffers heard before hold at least 6144 samples, more than the 4400 of the tone, so
    // it has run out by now.
    EXPECT_EQ(level(), 0);

    audio->playSound(tone);
    audio->stopAll();
    EXPECT_EQ(level(), 0);
    audio->playSound(tone);
    audio->disposeSound(tone);
    EXPECT_EQ(level(), 0);
}

// As the game has it: nothing of the mixer before the first frame has been shown, and nothing lost meanwhile.
TEST_F(Mix, WhatIsPlayedBeforeALateDeviceOpensSoundsAsItOpens) {
    // This replaces the audio object that the fixture opened, so the hook is installed again on
    // the next line.
    audio.emplace(scheduler, folder.path(), DesktopAudio::Opening::AfterFirstFrame);
    Mix_SetPostMix(capture, this);
    const SoundId tone = audio->loadSound(TONE);
    audio->playSound(tone);
    audio->playSound(tone);
    const Handle playing = audio->playStream(TONE, 0, note);
    // The pause is asked for before a device exists and must still hold once it opens: the stream
    // stays silent and busy until resumed.
    audio->pauseStream();
    step(1); // the first frame
    EXPECT_FALSE(audio->hasDevice());
    step(1);
    ASSERT_TRUE(audio->hasDevice());
    EXPECT_NEAR(peakOf(listen(12)), 2 * HEARD_LEVEL, 0.05); // the two effects, and not the paused stream
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(audio->isStreamBusy());

    audio->resumeStream();
    EXPECT_NEAR(level(), HEARD_LEVEL, 0.03);
    listen(45);
    EXPECT_THAT(completions, ElementsAre(true));
}

TEST_F(Sound, ALateDeviceThatCannotOpenLeavesTheGameSilent) {
    // A name that SDL has no driver for makes opening fail.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    DesktopAudio audio(scheduler, folder.path(), DesktopAudio::Opening::AfterFirstFrame);
    audio.playSound(audio.loadSound(TONE));
    // The stream must still complete, or whatever waits for its end would never go on.
    const Handle playing = audio.playStream(TONE, 0, note);
    step(1);
    EXPECT_TRUE(completions.empty());
    step(3); // it cannot open, the stream ends, and then it says so
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_THAT(completions, ElementsAre(true));
}

// A long stereo effect is decoded as it plays, on as many channels at once as it is asked for.
TEST_F(Mix, ALongEffectSoundsWholeEachTimeItIsPlayed) {
    constexpr int LONG_SAMPLES = 2 * DesktopAudio::SAMPLE_RATE;
    writeTone("long", 2, LONG_SAMPLES);
    const SoundId tone = audio->loadSound("sound/iphone/long.mp3");
    EXPECT_NEAR(audio->soundLength(tone), 2000, 1);
    audio->playSound(tone);
    // At least 190 * 512 = 97280 samples, which covers the 88200 of the two-second effect.
    const std::vector<float> heard = listen(190); // buffers of 512 samples
    const auto isAudible = [](float sample) { return std::abs(sample) > 0.02F; };
    const auto first = std::ranges::find_if(heard, isAudible);
    const auto last = std::find_if(heard.rbegin(), heard.rend(), isAudible).base();
    ASSERT_NEAR(static_cast<double>(last - first), LONG_SAMPLES, 4);
    EXPECT_NEAR(peakOf(std::span(first, last)), HEARD_LEVEL, 0.03);
    for (auto sample = first; sample + PERIOD < last; ++sample)
        ASSERT_NEAR(sample[0], sample[PERIOD], 0.05) << sample - first;

    // Played twice together, the effect must exceed the level of one; a single shared decoder
    // could not feed both channels.
    for (int i = 0; i < 2; ++i) audio->playSound(tone);
    EXPECT_GT(peakOf(listen(12)), 1.4F * HEARD_LEVEL);
    audio->disposeSound(tone);
    EXPECT_EQ(level(), 0);
}

TEST_F(Mix, MissingAndBrokenFilesAreReportedOnceAndAreSilent) {
    // The file begins like an Ogg stream but cannot be decoded, so it is found and then fails to
    // load.
    writeFile(folder.path() + "/broken.ogg", "OggS, and then nothing of the kind");
    for (int i = 0; i < 2; ++i) audio->playSound(audio->loadSound("absent.ogg"));
    const Handle playing = audio->playStream("broken.ogg", 0, note);
    EXPECT_EQ(level(), 0);
    EXPECT_THAT(audio->missing(), ElementsAre("absent.ogg", "broken.ogg"));
    // A stream that cannot be played reports a natural end, just as a good one does.
    EXPECT_THAT(completions, ElementsAre(true));
}

TEST_F(Sound, WithoutADeviceAJingleStillCompletes) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    DesktopAudio audio(scheduler, folder.path());
    EXPECT_FALSE(audio.hasDevice());
    audio.playSound(audio.loadSound(TONE));
    const Handle playing = audio.playStream(TONE, 0, note);
    // With nothing to play on, the completion still arrives within two frames.
    step(2);
    EXPECT_THAT(completions, ElementsAre(true));
}

TEST_F(Sound, AHeadlessStreamLastsAsLongAsItsFileAndWaitsWhilePaused) {
    HeadlessAudio audio(scheduler, folder.path());
    const Handle playing = audio.playStream(TONE, 1, note);
    // Two passes of a tenth of a second are 12 frames, so after 11 the stream has one left. The
    // 100 paused frames must not count, and the last two steps carry it past its end.
    step(11);
    audio.pauseStream();
    step(100);
    audio.resumeStream();
    EXPECT_EQ(audio.streamPath(), TONE);
    step(2);
    EXPECT_THAT(completions, ElementsAre(true));
}

TEST_F(Sound, ANewStreamEndsTheOldOneAndItsFadeOut) {
    HeadlessAudio audio(scheduler, folder.path());
    const Handle old = audio.playStream(TONE, Audio::ENDLESS, note);
    audio.fadeOutStream(1000);
    step(30);
    const Handle next = audio.playStream(TONE, Audio::ENDLESS, note);
    // The old stream's completion is not called from within playStream; it arrives in a later
    // frame.
    EXPECT_TRUE(completions.empty());
    // The fade of 1000 ms had 30 of its 60 frames left. Were it still running, it would stop the
    // new stream within these 60; instead only the old one has ended, with false.
    step(60);
    EXPECT_THAT(completions, ElementsAre(false));
    EXPECT_TRUE(audio.isStreamBusy());
}

} // namespace
} // namespace platform
