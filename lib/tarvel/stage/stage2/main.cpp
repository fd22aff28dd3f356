// Stage 2: the storm, the battleship and the spider.
#include "lib/tarvel/stage/kinds.hpp"
#include "lib/tarvel/stage/stage2/sequence2_1.hpp"
#include "lib/tarvel/stage/stage2/spiderstage.hpp"

namespace ombrax {
namespace {

class Stage2 final : public SpiderStage {
public:
    // The card carries the same OUTLINE that getData() builds its script with, so the two agree on
    // the frames.
    explicit Stage2(World& stageWorld)
        : SpiderStage(stageWorld, {.stage_id = 2,
                                   .bullet_color = BulletColor::WHITE,
                                   .music = SoundType::BGM_STAGE_2,
                                   .bossMusic = SoundType::BGM_BOSS_2,
                                   .outline = sequence2_1::OUTLINE}) {
        // The base constructor has already defined the storm and arena events that this script
        // places.
        open(sequence2_1::getData());
    }

    std::vector<std::string_view> pictures() const override { return {"asset/st2"}; }

private:
    void startStage() override { showStorm(); }
    // The script itself stops the storm at the duct, well before frame 12440 where shortStage is
    // set, so the event is called here directly.
    void onShortStage() override { call(StageEvent::bgDestroy); }
};

} // namespace

std::unique_ptr<StageModule> createStage2(World& world) {
    return std::make_unique<Stage2>(world);
}

} // namespace ombrax
