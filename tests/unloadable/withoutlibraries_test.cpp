// On a system that lacks the libraries that the game opens as it first needs them: it goes on without what they
// bring, and says so once.
#include "platform/desktop/audio.hpp"
#include "platform/desktop/bitmap.hpp"
#include "platform/desktop/http.hpp"
#include "platform/desktop/typeface.hpp"
#include "platform/files.hpp"

#include <gmock/gmock.h>

#include <future>
#include <ranges>
#include <sstream>

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// A final line break adds no empty line, and empty text gives an empty list, so a count of lines
// is a count of messages.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// From several threads at once, as the first uses may come.
template <class T>
std::vector<T> atOnce(int count, const std::function<T()>& use) {
    std::vector<std::future<T>> running;
    // The async policy gives each call a thread of its own; the default might put them off and run
    // them one by one in get.
    for (int i = 0; i < count; ++i) running.push_back(std::async(std::launch::async, use));
    std::vector<T> results;
    // Collected in starting order, whichever ends first.
    for (auto& result : running) results.push_back(result.get());
    return results;
}

TEST(WithoutLibraries, EveryWebRequestFailsAndTheGameSaysOnceThatItPlaysOffline) {
    // Capture starts before the object exists, so a message from its constructor would be seen
    // too.
    testing::internal::CaptureStderr();
    CurlHttp http(CurlHttp::Sending::AfterFirstFrame);
    std::vector<bool> failed;
    const Handle first =
        http.request({.url = "http://127.0.0.1:9/a"}, [&](auto reply) { failed.push_back(reply.isError); });
    const Handle second =
        http.request({.url = "http://127.0.0.1:9/b"}, [&](auto reply) { failed.push_back(reply.isError); });
    const auto blocking =
        atOnce<bool>(4, [&] { return http.requestBlocking({.url = "http://127.0.0.1:9/c"}).isError; });
    http.poll();
    http.poll();
    // Two polls and finishAll must still leave each callback called exactly once.
    http.finishAll();
    EXPECT_THAT(blocking, ElementsAre(true, true, true, true));
    EXPECT_THAT(failed, ElementsAre(true, true));
    // Six requests from up to five threads leave one line.
    EXPECT_THAT(linesOf(testing::internal::GetCapturedStderr()),
                ElementsAre(AllOf(StartsWith("playing offline: "), HasSubstr("libcurl"))));
}

TEST(WithoutLibraries, TheGameIsSilentAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    Scheduler scheduler;
    std::vector<bool> completions;
    {
        // The inner block ends the audio before the completions and the output are checked, so
        // anything sent at its end counts as well.
        DesktopAudio audio(scheduler, assetFolder(), DesktopAudio::Opening::AfterFirstFrame);
        const SoundId shot = audio.loadSound("sound/iphone/shot.caf");
        audio.playSound(shot);
        const Handle playing =
            audio.playStream("sound/iphone/shot.caf", 0, [&](bool done) { completions.push_back(done); });
        for (int frame = 0; frame < 4; ++frame) {
            // Each frame asks for the sound again, so a message per attempt would show up as extra
            // lines.
            scheduler.advance();
            audio.playSound(shot);
        }
        EXPECT_FALSE(audio.hasDevice());
        EXPECT_EQ(audio.soundLength(shot), 0);
    }
    // The stream reports its end once, with true, though nothing was heard.
    EXPECT_THAT(completions, ElementsAre(true));
    EXPECT_THAT(linesOf(testing::internal::GetCapturedStderr()),
                ElementsAre(AllOf(StartsWith("no sound can be played: "), HasSubstr("libSDL2_mixer"))));
}

TEST(WithoutLibraries, NoPictureIsReadNorWrittenAndTheGameSaysSoOnce) {
    const TemporaryFolder folder;
    testing::internal::CaptureStderr();
    const auto decoded = atOnce<bool>(4, [] { return decodePicture(assetFolder() + "/Icon.png").has_value(); });
    EXPECT_THAT(decoded, ElementsAre(false, false, false, false));
    // Writing needs the same missing library, yet adds no line of its own.
    EXPECT_FALSE(writePng(Bitmap(2, 2), folder.path() + "/written.png"));
    EXPECT_THAT(linesOf(testing::internal::GetCapturedStderr()),
                ElementsAre(AllOf(StartsWith("no picture can be read: "), HasSubstr("libSDL2_image"))));
}

TEST(WithoutLibraries, NoTypefaceIsSoundAndTheGameSaysSoOnce) {
    testing::internal::CaptureStderr();
    const auto sound = atOnce<bool>(2, [] { return Typeface(assetFolder() + "/fonts/gauge.ttf").isSound(); });
    EXPECT_THAT(sound, ElementsAre(false, false));
    Typeface face(assetFolder() + "/fonts/gauge.ttf");
    // Text still gets a width, so it can be laid out, while the picture of a letter is empty.
    EXPECT_GT(face.advance(U'A', U'B'), 0);
    EXPECT_TRUE(face.rasterise(U'A', 16).ink.pixels.empty());
    // Three typefaces were opened, two of them at once, for one line.
    EXPECT_THAT(linesOf(testing::internal::GetCapturedStderr()),
                ElementsAre(AllOf(StartsWith("no text can be drawn: "), HasSubstr("libSDL2_ttf"))));
}

} // namespace
} // namespace platform
