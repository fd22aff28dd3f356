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
    void start() {
        app.env.setTrial(true);
        app.env.difficulty = Difficulty::EASY;
        show(ContentType::GAMEPLAY);
    }

    [[nodiscard]] Field& field() const { return controller().field(); }

    void showSky(bool isShown) const {
        for (GameObject& object : field().ins_background.lastFirst()) {
            if (dynamic_cast<BackgroundLayer*>(&object) != nullptr) object.isVisible = isShown;
        }
    }

    [[nodiscard]] bool isSkyInSight() {
        const platform::Bitmap with = headless.capture();
        showSky(false);
        const platform::Bitmap without = headless.capture();
        showSky(true);
        return with.pixels != without.pixels;
    }
};

TEST_F(Trial, IsBusyThroughoutRewardsBoostingAndCanBeCleared) {
    setPilot(true);
    start();
    for (int frame = 0, lull = 0; frame < 11000; ++frame) {
        step();
        lull = field().ins_enemy.size() + field().ins_enemyh.size() == 0 ? lull + 1 : 0;
        ASSERT_LE(lull, 180) << frame;
    }
    EXPECT_GT(app.status.score_rate, 15000);
    EXPECT_TRUE(runUntil(ContentType::ENDING, 10000));
    EXPECT_TRUE(headless.missing().empty());
}

TEST_F(Trial, ChangesItsSkyOnlyOutOfSight) {
    app.env.isNoDeath = true;
    app.env.isHigh = false; // the front clouds are a layer too, and pass before everything
    start();
    step(200);
    ASSERT_TRUE(isSkyInSight());

    Sequence sequence = sequence_trial::getData();
    int changes = 0;
    for (int frame = 200; frame < OUTLINE.loopStart; ++frame) {
        for (const Entry& entry : sequence[frame].seq) {
            using enum StageEvent;
            const auto* event = std::get_if<StageEvent>(&entry);
            if (event == nullptr || (*event != bgSwap1 && *event != bgSwap2 && *event != bgPause)) continue;
            step(frame - controller().frames());
            EXPECT_FALSE(isSkyInSight()) << frame;
            ++changes;
        }
    }
    EXPECT_EQ(changes, 4);
}

TEST_F(Trial, TheSpidersChamberPilesNothingUpInTenMinutes) {
    app.env.isNoDeath = true;
    app.env.isShortStage = true;
    start();
    step(OUTLINE.loopStart - OUTLINE.shortStage + 100);
    const std::size_t terrain = field().ins_wall.size() + field().ins_background.size();
    for (int frame = 0; frame < 10 * 60 * 60; frame += 10) {
        for (GameObject& part : field().ins_enemy.lastFirst()) {
            if (part.set.durability > 20) part.set.durability = INDESTRUCTIBLE; // the spider, but not its brood
        }
        step(10);
        ASSERT_EQ(field().ins_wall.size() + field().ins_background.size(), terrain);
        ASSERT_LT(field().ins_enemy.size() + field().ins_bullet.size(), 150U);
    }
    EXPECT_FALSE(isSkyInSight());
}

} // namespace
} // namespace ombrax::drive
