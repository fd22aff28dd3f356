// Games in which the player worked the shoot button play back as they were played, whatever the viewer's own shoot
// button does, and the replay server takes them.
#include "lib/tarvel/base/controller.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "lib/util/stringutil.hpp"
#include "playback.hpp"
#include "tools/drive/rig.hpp"
#include "tools/drive/runninghash.hpp"

#include <gmock/gmock.h>

namespace ombrax::drive {
namespace {

constexpr int SHOOT_FINGER = 5;
constexpr int LONGEST_GAME = 25 * 60 * 60 * 60; // display frames

struct Played {
    std::string text;
    std::uint64_t hash = 0;
    int frames = 0;
    int changes = 0; // shoot events sent
    int heldAtClear = 0;
};

// Whether the finger is on the shoot button in this frame of a stage.
using Hand = bool (*)(int frame);

// In toggle mode a tap switches firing: off at 300, on at 700, and off and on again in a moment at 1500.
bool toggling(int frame) {
    return frame == 300 || frame == 700 || frame == 1500 || frame == 1530;
}

// In hold mode: from frame 10, so that each stage begins without firing; let go at 400, a short press at 430, then
// held from 900 to the stage's end and through its clear, until the next stage's first frames.
bool holding(int frame) {
    return (frame >= 10 && frame < 400) || (frame >= 430 && frame < 440) || frame >= 900;
}

Played play(ShootButtonMode mode, Hand hand) {
    Rig rig;
    const RunningHash hash(rig);
    Played played;
    UserData& user = rig.app.env.userData;
    user.shootButton_mode = mode;
    rig.app.env.difficulty = Difficulty::EASY;
    bool isHeld = false;
    const Handle onClear = rig.app.dispatcher.listen(StatusEvent::STAGE_CLEAR_DISPLAY, [&] {
        played.heldAtClear += isHeld ? 1 : 0; // heard before the touch controller lets go of the buttons
    });
    std::vector<Handle> onChange;
    for (const auto name : {StatusEvent::SHOOT_ON, StatusEvent::SHOOT_OFF, StatusEvent::SHOOT_SWITCH}) {
        onChange.push_back(rig.app.dispatcher.listen(name, [&] { ++played.changes; }));
    }
    const auto touch = [&](TouchPhase phase) {
        rig.headless.touch({SHOOT_FINGER, phase, user.shootButton_x, user.shootButton_y});
    };
    rig.setPilot(true);
    rig.show(ContentType::GAMEPLAY);
    int lastFrame = -1;
    for (int shown = 0; rig.app.game() != nullptr && shown < LONGEST_GAME; ++shown) {
        const int frame = rig.controller().frames();
        if (rig.controller().isRendering() && std::exchange(lastFrame, frame) != frame) {
            if (mode == ShootButtonMode::Toggle && hand(frame)) {
                touch(TouchPhase::Began);
                touch(TouchPhase::Ended);
            } else if (mode == ShootButtonMode::Hold && hand(frame) != isHeld) {
                isHeld = !isHeld;
                touch(isHeld ? TouchPhase::Began : TouchPhase::Ended);
            }
        }
        rig.step();
    }
    played.text = rig.app.replay.json_datas();
    played.hash = hash.value;
    played.frames = hash.frames;
    return played;
}

void expectWatchedAlike(const Played& played, ShootButtonMode viewer) {
    Rig rig;
    const RunningHash hash(rig);
    rig.app.env.userData.shootButton_mode = viewer;
    ASSERT_TRUE(rig.app.replay.read(played.text));
    int alerts = 0;
    const Handle onAlert = rig.app.dispatcher.listen(StatusEvent::REPLAY_ALERT, [&] { ++alerts; });
    rig.show(ContentType::GAMEREPLAY);
    for (int shown = 0; rig.app.game() != nullptr && shown < LONGEST_GAME; ++shown) rig.step();
    EXPECT_EQ(alerts, 0);
    EXPECT_EQ(hash.frames, played.frames);
    EXPECT_EQ(hash.value, played.hash);
}

struct Game {
    std::string name;
    ShootButtonMode mode;
    Hand hand;
    int changes;     // that the player's touches and the stage clears ask for
    int heldAtClear; // stage clears
};

const Game GAMES[] = {
    // Only the three stage clears let go of a button that is hidden.
    {"always", ShootButtonMode::Always, nullptr, 3, 0},
    // In each stage four taps, and the stage clear's own release.
    {"toggle", ShootButtonMode::Toggle, toggling, 3 * (4 + 1), 0},
    // In each stage five presses and releases and the stage clear's own release, and at the second and third stages'
    // starts the finger's own release.
    {"hold", ShootButtonMode::Hold, holding, 3 * (5 + 1) + 2, 3},
};

class ShootButton : public testing::TestWithParam<Game> {};

TEST_P(ShootButton, IsWatchedAsItWasPlayedUnderEveryViewersModeAndTaken) {
    const Game& game = GetParam();
    const Played played = play(game.mode, game.hand);
    const std::optional<ReplayRecord> record = readReplayText(played.text);
    ASSERT_TRUE(record);
    EXPECT_EQ(played.changes, game.changes);
    EXPECT_EQ(played.heldAtClear, game.heldAtClear);
    // A game that fired throughout reads as every game recorded before firing was.
    EXPECT_EQ(played.text.find(R"("shoot":)") == std::string::npos, game.mode == ShootButtonMode::Always);
    for (const ShootButtonMode viewer : {ShootButtonMode::Always, ShootButtonMode::Toggle, ShootButtonMode::Hold}) {
        SCOPED_TRACE("watched in shoot mode " + std::to_string(static_cast<int>(viewer)));
        expectWatchedAlike(played, viewer);
    }
    const ReplayRecord::Header& header = record->header;
    EXPECT_EQ(judgeUpload({.revision = header.revision,
                           .name = header.userName,
                           .score = header.score,
                           .difficulty = codeOf(header.difficulty),
                           .data = played.text})
                  .refusal,
              std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, ShootButton, testing::ValuesIn(GAMES),
                         [](const testing::TestParamInfo<Game>& info) { return info.param.name; });

} // namespace
} // namespace ombrax::drive
