// A game played through the driver must repeat, hash for hash, wherever and however it is watched.
#include "tests/drive/script.hpp"

#include <cstdio>
#include <random>

namespace ombrax::drive {
namespace {

using Lines = std::vector<std::string>;

// One entry for each game frame that a run of answers shows.
struct Trace {
    // Packs the values that must match into one string. A state with no frame count, or a count of
    // zero, leaves no entry. An entry equal to the last is dropped, so a game frame shown over
    // several display frames counts once.
    void note(const Json& state) {
        if (state.value("frames", 0) == 0) return;
        const std::string entry = Json{state["stage"], state["frames"], state["hash"], state["alert"]}.dump();
        if (frames.empty() || frames.back() != entry) frames.push_back(entry);
    }

    Lines frames;
};

// Two fingers that come and go as they please: one drags, at times twice in a frame, and one boosts.
class Fidget {
public:
    // The toggle comes before the drag, so a finger that has just gone down can move in the same
    // frame and one just lifted cannot. Each further move is a coin toss: none in half the frames,
    // one in a quarter.
    Lines touchesOfAFrame() {
        Lines lines;
        if (oneIn(40)) lines.push_back(touch(1, toggle(isSteering_), at_));
        while (isSteering_ && oneIn(2)) {
            at_.x = std::clamp(at_.x + nudge(), 20.0, 380.0);
            at_.y = std::clamp(at_.y + nudge(), 60.0, 300.0);
            lines.push_back(touch(1, "moved", at_));
        }
        if (oneIn(60)) lines.push_back(touch(2, toggle(isBoosting_), {430, 270}));
        return lines;
    }

private:
    static std::string toggle(bool& isDown) { return (isDown = !isDown) ? "began" : "ended"; }
    static std::string touch(int finger, const std::string& phase, Point at) {
        return "touch " + std::to_string(finger) + " " + phase + " " + numberText(at.x) + " " + numberText(at.y);
    }
    bool oneIn(unsigned count) { return random_() % count == 0; }
    // Runs from -12.5 to 12.5 in steps of an eighth; a remainder of 100 gives 0.
    double nudge() { return static_cast<double>(random_() % 201) / 8 - 12.5; }

    // The fixed seed, and an engine whose numbers the C++ standard sets, give the same touches on
    // every run.
    std::minstd_rand random_{7};
    Point at_{200, 150};
    bool isSteering_ = false;
    bool isBoosting_ = false;
};

struct Playback : testing::Test {
    Json step() {
        Json state = script.run({"step 1"});
        played.note(state);
        ++displayFrames;
        return state;
    }

    // Watches the held replay here at high quality, then in another process at low quality.
    void expectToRepeat(const Lines& settings) {
        const std::string file = folder.path() + "/replay.json";
        script.run({"replay save " + file, "show GAMEREPLAY"});
        Trace here;
        for (int i = 0; i < displayFrames; ++i) here.note(script.run({"step 1"}));
        expectThePlayedFramesIn(here);

        std::string commands;
        // The other process starts without the settings made here, so they go first, ahead of the
        // replay.
        for (const std::string& line : settings) commands += line + "\n";
        commands += "set isHigh false\nreplay load " + file + "\nshow GAMEREPLAY\n";
        for (int i = 0; i < displayFrames; ++i) commands += "step 1\n";
        expectThePlayedFramesIn(inAnotherProcess(commands));
    }

    // The commands go in through a file because popen opens the pipe in one direction, here for
    // the answers. Each finished line is parsed as one JSON answer, and the exchange empties the
    // buffer for the next.
    [[nodiscard]] Trace inAnotherProcess(const std::string& commands) const {
        const std::string input = folder.path() + "/commands";
        EXPECT_TRUE(platform::writeFile(input, commands));
        Trace trace;
        FILE* answers = popen(("'" OMBRAX_DRIVE "' <'" + input + "'").c_str(), "r");
        if (answers == nullptr) return trace;
        std::string line;
        for (int c = 0; (c = std::fgetc(answers)) != EOF;) {
            line += static_cast<char>(c);
            if (c == '\n') trace.note(Json::parse(std::exchange(line, {})));
        }
        EXPECT_EQ(pclose(answers), 0);
        return trace;
    }

    // The watched run may go on longer than the played one, so just the shared beginning is
    // compared. The size check comes first because it guards the indexing below.
    void expectThePlayedFramesIn(const Trace& watched) const {
        ASSERT_GE(watched.frames.size(), played.frames.size());
        for (std::size_t i = 0; i < played.frames.size(); ++i) ASSERT_EQ(watched.frames[i], played.frames[i]);
    }

    const platform::TemporaryFolder folder;
    Script script;
    Trace played;
    int displayFrames = 0;
};

TEST_F(Playback, AFidgetyGameWithAPauseRepeatsToItsGameOver) {
    const Lines settings{"set isShortStage true"};
    script.run(settings);
    // The viewer's own screen is of the usual size.
    script.run({"set difficulty 4", "set userData.gameScreen_scale 0.7", "show GAMEPLAY"});
    Fidget fidget;
    for (Json state = step(); state["content"] == "GAMEPLAY"; state = step()) {
        ASSERT_LT(displayFrames, 30000) << "the game was never lost";
        script.run(fidget.touchesOfAFrame());
        if (displayFrames != 200) continue;
        script.run({"press asset_gameui/button_pause.png"});
        // The 70 paused steps bypass step(), so they are neither noted nor counted, and the game
        // must still stand at frame 200 after the resume.
        EXPECT_EQ(script.run({"step 70", "press asset_ui/button_resume.png"})["frames"], 200);
    }
    ASSERT_EQ(script.run({"state"})["content"], "GAMEOVER");
    expectToRepeat(settings);
}

TEST_F(Playback, ABossDeathAndTheStageChangeRepeat) {
    const Lines settings{"set isShortStage true", "set isNoDeath true"};
    script.run(settings);
    script.run({"set difficulty 1", "show GAMEPLAY", "pilot on"});
    // Goes on until the stage is no longer 1 and the frame count is at least 100, so the trace has
    // frames from both sides of the change.
    for (Json state = step(); state["stage"] == 1 || state["frames"] < 100; state = step()) {
        ASSERT_LT(displayFrames, 30000) << "the first boss was never beaten";
    }
    // This game has not ended by itself, so it is left for the title before the replay is saved.
    script.run({"show TITLE"});
    expectToRepeat(settings);
}

} // namespace
} // namespace ombrax::drive
