// Stage 1: dawn above the clouds, and the scorpion.
#include "lib/tarvel/stage/common/stage.hpp"
#include "lib/tarvel/stage/kinds.hpp"
#include "lib/tarvel/stage/stage1/sequence1_1.hpp"

namespace ombrax {
namespace {

class Stage1 final : public Stage {
public:
    // Events are defined before open, because open checks the script against them and throws for
    // one that is missing.
    explicit Stage1(World& stageWorld)
        : Stage(stageWorld, {.stage_id = 1,
                             .bullet_color = BulletColor::BLACK,
                             .music = SoundType::BGM_STAGE_1,
                             .bossMusic = SoundType::BGM_BOSS_1,
                             .outline = sequence1_1::OUTLINE}) {
        // Defined whatever isHigh says, since driftingRocks files this event at frame 3000 and the
        // script would not pass the check without it. Only the layer depends on the setting; it
        // goes to BG1, where showDawn has put the sky.
        define(StageEvent::showSecondBG, [this] {
            if (world.env.isHigh) addLayer(ObjectAddEvent::ADD_TO_BG1, BackgroundType::STAGE1_CONTINENT);
        });
        defineAsSend(StageEvent::bgPause, StatusEvent::STAGE1_BG_PAUSE);
        defineAsSend(StageEvent::bgResume, StatusEvent::STAGE1_BG_RESUME);
        defineBulletChanges();
        open(sequence1_1::getData());
        // The boss's end is heard from the dispatcher and not read from the script, so the fanfare
        // does not depend on the frame being played.
        listen(StatusEvent::BOSS_DESTROY_1, [this] { playFanfareThen(SoundType::BGM_STAGE_CLEAR_2); });
    }

    std::vector<std::string_view> pictures() const override { return {"asset/st1"}; }

private:
    // Reached through the startStage event that open puts at frame 2, and so after construction.
    void startStage() override { showDawn(); }
};

} // namespace

std::unique_ptr<StageModule> createStage1(World& world) {
    return std::make_unique<Stage1>(world);
}

} // namespace ombrax
