// Stage 3, in two scenes: the ruins with the dragonfly, then the sunset sea with the Ombrax.
#include "lib/tarvel/sound/bgmplayer.hpp"
#include "lib/tarvel/stage/common/stage.hpp"
#include "lib/tarvel/stage/kinds.hpp"
#include "lib/tarvel/stage/stage3/sequence3_1.hpp"
#include "lib/tarvel/stage/stage3/sequence3_2.hpp"

namespace ombrax {
namespace {

constexpr int POSITION_RESET_TARGET = 9185;
constexpr double FINAL_FADE = 8000; // milliseconds

class Stage3 final : public Stage {
public:
    explicit Stage3(World& stageWorld)
        : Stage(stageWorld, {.stage_id = 3,
                             .bullet_color = BulletColor::WHITE,
                             .music = SoundType::BGM_STAGE_3,
                             .bossMusic = SoundType::BGM_BOSS_3,
                             .outline = sequence3_1::OUTLINE}) {
        defineAsSend(StageEvent::bgRotateStart, StatusEvent::STAGE3_BG_ROTATE_START);
        defineAsSend(StageEvent::wallMove, StatusEvent::STAGE3_WALLMOVE);
        define(StageEvent::positionReset, [this] { gotoFrame(POSITION_RESET_TARGET); });
        define(StageEvent::bossBgArrive, [this] { send(command::addDuplicater(EnemyType::DRAGONFLY_BG, 0, 0)); });
        define(StageEvent::swapBackground, [this] {
            world.dispatcher.send(StatusEvent::STAGE3_CHANGE_SCENE_AFTER);
            addLayer(ObjectAddEvent::ADD_TO_BG1, BackgroundType::STAGE3_SUNSET, CENTER);
        });
        open(sequence3_1::getData());
        check(scene2_);

        listen(StatusEvent::BOSS_DESTROY_1, [this] { playFanfareThen(SoundType::BGM_BOSS_4); });
        listen(StatusEvent::BOSS_DESTROY_2, [this] { world.bgm.fadeoutBGM(FINAL_FADE); });
        listen(StatusEvent::STAGE3_SCROLL, [this](const StatusEvent& event) { scroll.x = event.x; });
        listen(StatusEvent::STAGE3_CHANGE_SCENE, [this] { changeScene(); });
    }

    std::vector<std::string_view> pictures() const override { return {"asset/st3"}; }

private:
    void startStage() override {
        addLayer(ObjectAddEvent::ADD_TO_BG1, BackgroundType::STAGE3_RUIN, CENTER);
        // As an effect, the overlay is drawn above everything else.
        if (world.env.isHigh) addLayer(ObjectAddEvent::ADD_TO_EFFECT, BackgroundType::STAGE3_RUINOVER, CENTER);
    }

    void changeScene() {
        changeScript(scene2_);
        world.status.bullet_color = BulletColor::BLACK;
    }

    const Sequence scene2_ = sequence3_2::getData();
};

} // namespace

std::unique_ptr<StageModule> createStage3(World& world) {
    return std::make_unique<Stage3>(world);
}

} // namespace ombrax
