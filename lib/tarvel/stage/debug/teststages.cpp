/*
 * Registers the test stages under their module paths and supplies what they share: a loop by span
 * and the stopping of the music at the end.
 */
#include "lib/tarvel/stage/debug/teststages.hpp"

#include "lib/tarvel/sound/bgmplayer.hpp"

namespace ombrax {

void addTestStages(Classes& classes) {
    classes.stages.insert({{"lib.tarvel.stage.debug.main1", createEnemyTour},
                           {"lib.tarvel.stage.debug.main2", createBlockRoom},
                           {"lib.tarvel.stage.debug.main3", createCarrierTest},
                           {"lib.tarvel.stage.stage3._main", createStage3Draft}});
}

EarlyStage::EarlyStage(World& stageWorld, int id, int loopSpan)
    : Stage(stageWorld, {.stage_id = id, .bullet_color = BulletColor::WHITE, .bossMusic = SoundType::BGM_BOSS_1}) {
    // Counts from the frame being played: at frame 3000 with a span of 3000 the next one is 3000 +
    // 1 - 3000 = 1.
    define(StageEvent::loop, [this, loopSpan] { gotoFrame(frames() + 1 - loopSpan); });
}

TestStage::~TestStage() {
    world.bgm.stopBGM();
}

} // namespace ombrax
