/*
 * Runs the trial stage up to each change of its sky and checks by picture comparison that no sky
 * can be seen at that moment. The script supplies the frames to stop at, and the running game
 * supplies the pictures.
 */
#include "lib/tarvel/base/controller.hpp"
#include "lib/tarvel/stage/common/backgroundlayer.hpp"
#include "lib/tarvel/stage/trial/sequence_trial.hpp"
#include "tools/drive/rig.hpp"

#include <gtest/gtest.h>

namespace ombrax::drive {
namespace {

using sequence_trial::OUTLINE;

class Trial : public testing::Test, protected Rig {
protected:
    void showSky(bool isShown) const {
        for (GameObject& object : controller().field().ins_background.lastFirst()) {
            if (dynamic_cast<BackgroundLayer*>(&object) != nullptr) object.isVisible = isShown;
        }
    }

    // Captures the same frame with and without the sky layers; a single differing pixel means that
    // some sky shows. The layers are switched back on afterwards, or later checks would find none.
    [[nodiscard]] bool isSkyInSight() {
        const platform::Bitmap with = headless.capture();
        showSky(false);
        const platform::Bitmap without = headless.capture();
        showSky(true);
        return with.pixels != without.pixels;
    }
};

TEST_F(Trial, ChangesItsSkyOnlyOutOfSight) {
    app.env.isNoDeath = true;
    app.env.isHigh = false; // the front clouds are a layer too, and pass before everything
    app.env.setTrial(true);
    show(ContentType::GAMEPLAY);
    step(200);
    // Proves that the comparison can find the sky at all before its absence is relied on.
    ASSERT_TRUE(isSkyInSight());

    Sequence sequence = sequence_trial::getData();
    int changes = 0;
    for (int frame = 200; frame < OUTLINE.loopStart; ++frame) {
        for (const Entry& entry : sequence[frame].seq) {
            using enum StageEvent;
            const auto* event = std::get_if<StageEvent>(&entry);
            if (event == nullptr || (*event != bgSwap1 && *event != bgSwap2 && *event != bgPause)) continue;
            // Steps just the missing frames, which is 0 for a second change in the same frame.
            step(frame - controller().frames());
            EXPECT_FALSE(isSkyInSight()) << frame;
            ++changes;
        }
    }
    EXPECT_EQ(changes, 4);
}

} // namespace
} // namespace ombrax::drive
