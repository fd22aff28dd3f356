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

// The game, high quality, fast-forward.
using Watching = std::tuple<std::string, bool, bool>;

class RecordedGame : public testing::TestWithParam<Watching> {};

TEST_P(RecordedGame, RepeatsExactly) {
    const auto& [name, isHigh, isFast] = GetParam();
    const std::string text = platform::readFile(OMBRAX_SOURCE_DIR "/tests/replays/" + name + ".json").value();
    const auto recorded = nlohmann::json::parse(text);
    Rig rig;
    const RunningHash hash(rig);
    rig.app.env.setTrial(name == "trial");
    rig.app.env.isHigh = isHigh;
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

INSTANTIATE_TEST_SUITE_P(, RecordedGame,
                         testing::Combine(testing::Values("easy", "normal", "hard", "veryhard", "insane", "trial",
                                                          "lost", "hold"),
                                          testing::Bool(), testing::Bool()),
                         [](const testing::TestParamInfo<Watching>& info) {
                             return std::get<0>(info.param) + (std::get<1>(info.param) ? "_high" : "_low") +
                                    (std::get<2>(info.param) ? "_fast" : "");
                         });

} // namespace
} // namespace ombrax::drive
