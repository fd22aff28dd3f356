// A draft of stage 3: a few waves, then the bigcore.
#include "lib/tarvel/stage/debug/teststages.hpp"

namespace ombrax {
namespace {

using namespace vocabulary;

class Stage3Draft final : public EarlyStage {
public:
    explicit Stage3Draft(World& stageWorld) : EarlyStage(stageWorld, 3, 1600) {
        define(startBGM, [this] { playFanfareThen(SoundType::BGM_BOSS_3); });
        define(showSecondBG, [this] { addLayer(ObjectAddEvent::ADD_TO_BG1, BackgroundType::STAGE1_CONTINENT); });
        // Jumps 12001 frames ahead of the current one: from frame 100 to 12101.
        define(StageEvent::debugStartPoint, [this] { gotoFrame(frames() + 1 + 12000); });
        listen(StatusEvent::BOSS_DESTROY_1, [this] { playFanfareThen(SoundType::BGM_STAGE_CLEAR_2); });

        Script s;
        s.scrollX({{1, -1}});
        // The opening is spread over three frames, each counted from the one before: the fade at
        // 1, startStage at 2 and startBGM at 3, which calls the handler defined above.
        s.at(1).add(fadeInStage).after(1).add(StageEvent::startStage).after(1).add(startBGM);
        s.at(295).add(addDuplicater(ZAKO_UTURN_1_DUPLICATER, 418, 54, {.total = 12}));
        s.at(550).add(addDuplicater(ZAKO_UTURN_1_DUPLICATER, 419, 187, {.total = 12}));
        // Three enemies come at once in the upper half, and 60 frames later three more in the
        // lower half.
        for (const double y : {30, 55, 80}) s.at(755).add(addEnemy(ZAKO_HOMING_1, 419, y, {}));
        for (const double y : {142, 167, 192}) s.at(815).add(addEnemy(ZAKO_HOMING_1, 419, y, {}));
        // The big core starts at y 260, below the field's 240 units, and so comes up from beneath.
        s.at(1200).add(addEnemyGroup(BIG_CORE, 200, 260, {.isBoss = true}));
        changeScript(s.finish());
    }

private:
    void startStage() override {
        world.post(ObjectAddEvent::ADD_TO_BG1, BackgroundType::STAGE2_CLOUD, {}, {.vertical = true});
    }
};

} // namespace

std::unique_ptr<StageModule> createStage3Draft(World& world) {
    return std::make_unique<Stage3Draft>(world);
}

} // namespace ombrax
