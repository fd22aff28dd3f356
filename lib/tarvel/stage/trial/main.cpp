// The trial edition's one stage: the dawn, the ruins and the storm in turn, and the spider.
#include "lib/tarvel/sound/bgmplayer.hpp"
#include "lib/tarvel/stage/kinds.hpp"
#include "lib/tarvel/stage/stage2/spiderstage.hpp"
#include "lib/tarvel/stage/trial/sequence_trial.hpp"

namespace ombrax {
namespace {

class TrialStage final : public SpiderStage {
public:
    explicit TrialStage(World& stageWorld)
        : SpiderStage(stageWorld, {.stage_id = 1,
                                   .bullet_color = BulletColor::BLACK,
                                   .music = SoundType::BGM_TRIAL,
                                   .bossMusic = SoundType::BGM_BOSS_2,
                                   .outline = sequence_trial::OUTLINE}) {
        define(StageEvent::startBGM, [this] { world.bgm.playBGM(SoundType::BGM_TRIAL, 0, 0, SoundType::BGM_STAGE_2); });
        define(StageEvent::bgSwap1, [this] {
            world.dispatcher.send(StatusEvent::STAGE1_BG_STOP);
            addLayer(ObjectAddEvent::ADD_TO_BG1, BackgroundType::STAGE3_RUIN, CENTER);
        });
        define(StageEvent::bgSwap2, [this] {
            world.dispatcher.send(StatusEvent::STAGE3_CHANGE_SCENE_AFTER);
            showStorm();
        });
        defineBulletChanges();
        open(sequence_trial::getData());
    }

    std::vector<std::string_view> pictures() const override {
        return {"asset/st1bg/", "asset/st2", "asset/st3bg/bg", "asset/st3bg/wall"};
    }

private:
    void startStage() override { showDawn(); }
};

} // namespace

std::unique_ptr<StageModule> createTrialStage(World& world) {
    return std::make_unique<TrialStage>(world);
}

} // namespace ombrax
