// What stage 2 and the trial stage share: the storm's events, the spider's arena and the stop after its death.
#pragma once

#include "lib/tarvel/stage/common/stage.hpp"

namespace ombrax {

class SpiderStage : public Stage {
protected:
    SpiderStage(World& stageWorld, const Card& card) : Stage(stageWorld, card) {
        defineAsSend(StageEvent::bgPause, StatusEvent::STAGE2_BG_PAUSE);
        defineAsSend(StageEvent::bgResume, StatusEvent::STAGE2_BG_RESUME);
        defineAsSend(StageEvent::bgDestroy, StatusEvent::STAGE2_BG_STOP);
        define(StageEvent::bossBgArrive, [this] { send(command::addEnemyGroup(EnemyType::SPIDER_BG, 585, 125)); });
        listen(StatusEvent::BOSS_DESTROY_1, [this] { destroyBoss(); });
    }

private:
    void destroyBoss() {
        isCreared = true;
        scroll = {{-0.1, 0}};
        playFanfareThen(SoundType::BGM_STAGE_CLEAR_2);
    }
};

} // namespace ombrax
