// Whole games, recorded by tools/record_replays, must repeat frame for frame under any compiler and any way of
// watching.
#include "lib/tarvel/base/controller.hpp"
#include "lib/tarvel/event/contentevent.hpp"
#include "platform/desktop/window.hpp"
#include "tools/drive/rig.hpp"
#include "tools/drive/runninghash.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace ombrax::drive {
namespace {

using testing::IsEmpty;

// The game, high quality, fast-forward, and the viewer's own shoot button.
using Watching = std::tuple<std::string, bool, bool, ShootButtonMode>;

class RecordedGame : public testing::TestWithParam<Watching> {};

TEST_P(RecordedGame, RepeatsExactly) {
    const auto& [name, isHigh, isFast, shootMode] = GetParam();
    const std::string text = platform::readFile(OMBRAX_SOURCE_DIR "/tests/replays/" + name + ".json").value();
    const auto recorded = nlohmann::json::parse(text);
    Rig rig;
    const RunningHash hash(rig);
    rig.app.env.setTrial(name == "trial");
    rig.app.env.isHigh = isHigh;
    rig.app.env.userData.shootButton_mode = shootMode;
    ASSERT_TRUE(rig.app.replay.read(text));
    const Handle onAlert = rig.app.dispatcher.listen(StatusEvent::REPLAY_ALERT, [&] {
        FAIL() << "drifted by frame " << rig.controller().frames() << " of stage " << rig.app.status.stage_id;
    });
    const auto finger = [&rig](TouchPhase phase) { rig.headless.touch({1, phase, 200, 200}); };
    // The last fade runs on the clock: at double speed it would outrun the recording.
    const Handle onGameOver = rig.app.dispatcher.listen(ContentEvent::GAME_OVER, [&] {
        rig.headless.display.onTouch.emit({1, TouchPhase::Ended});
    });

    rig.show(ContentType::GAMEREPLAY);
    const bool isDrawn = isHigh && !isFast;
    for (int shown = 0; rig.app.game() != nullptr && !HasFailure(); ++shown) {
        if (isFast && rig.controller().frames() == 1) {
            finger(TouchPhase::Ended);
            finger(TouchPhase::Began);
        }
        if (isDrawn && shown % 60 == 0) {
            rig.headless.window().build();
            for (const auto* late : rig.headless.window().textures().latecomers()) {
                ADD_FAILURE() << late->path << " was decoded in the middle of a stage";
            }
        }
        rig.step();
    }
    EXPECT_EQ(hash.frames, recorded["proof"]["frames"]);
    EXPECT_EQ(hash.value, recorded["proof"]["hash"]);
    EXPECT_EQ(numberText(hash.score), numberText(recorded["header"]["score"]));
    EXPECT_THAT(rig.headless.missing(), IsEmpty());
}

const auto GAMES = testing::Values("easy", "normal", "hard", "veryhard", "insane", "trial", "lost", "hold");

std::string nameOf(const testing::TestParamInfo<Watching>& info) {
    return std::get<0>(info.param) + (std::get<1>(info.param) ? "_high" : "_low") +
           (std::get<2>(info.param) ? "_fast" : "");
}

INSTANTIATE_TEST_SUITE_P(, RecordedGame,
                         testing::Combine(GAMES, testing::Bool(), testing::Bool(),
                                          testing::Values(ShootButtonMode::Always)),
                         nameOf);
// A viewer who fires only while holding the shoot button watches every game as it was played, the games recorded
// before firing was too.
INSTANTIATE_TEST_SUITE_P(ByAViewerWhoHoldsFire, RecordedGame,
                         testing::Combine(GAMES, testing::Values(false), testing::Values(false),
                                          testing::Values(ShootButtonMode::Hold)),
                         nameOf);

} // namespace
} // namespace ombrax::drive
