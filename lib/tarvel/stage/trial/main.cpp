// The trial edition's one stage: the dawn, the ruins and the storm in turn, and the spider.
#include "lib/tarvel/sound/bgmplayer.hpp"
#include "lib/tarvel/stage/kinds.hpp"
#include "lib/tarvel/stage/stage2/spiderstage.hpp"
#include "lib/tarvel/stage/trial/sequence_trial.hpp"

#include <set>

namespace ombrax {
namespace {

// Collects the image path of each request in the script that names one. The set drops repeats, so
// a piece laid many times is listed once.
std::set<std::string> terrainOf(const Sequence& script) {
    std::set<std::string> paths;
    for (const Sequence::Frame& frame : script.frames) {
        for (const Entry& entry : frame.seq) {
            const auto* request = std::get_if<Request>(&entry);
            // An entry of another kind gives null here, and a request may lack parameters or an
            // image, so each link is tested before the next is followed.
            if (request && request->param && request->param->img) paths.insert(*request->param->img);
        }
    }
    return paths;
}

class TrialStage final : public SpiderStage {
public:
    // The handlers capture this, so the stage must stay at one address, as it does behind the
    // pointer from createTrialStage().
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
        // The event comes from sanctum(), which adds bgPause to the same frame right after it.
        define(StageEvent::bgSwap2, [this] {
            world.dispatcher.send(StatusEvent::STAGE3_CHANGE_SCENE_AFTER);
            showStorm();
        });
        defineBulletChanges();
        Sequence script = sequence_trial::getData();
        // The paths are read first, because the move leaves the script in an unspecified state.
        terrain_ = terrainOf(script);
        open(std::move(script));
    }

    // The three stages' folders together would take more memory than any one stage does.
    std::vector<std::string_view> pictures() const override {
        std::vector<std::string_view> shown{"asset/st1bg/bglayer", "asset/st2bg/bglayer", "asset/st2boss/",
                                            "asset/st3bg/bg", "asset/st3bg/wall4"};
        // These views point into the strings of terrain_, so they hold only while the stage lives
        // and the set is left alone.
        shown.insert(shown.end(), terrain_.begin(), terrain_.end());
        return shown;
    }

private:
    void startStage() override { showDawn(); }

    std::set<std::string> terrain_;
};

} // namespace

std::unique_ptr<StageModule> createTrialStage(World& world) {
    return std::make_unique<TrialStage>(world);
}

} // namespace ombrax
