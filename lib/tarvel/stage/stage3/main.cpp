// Stage 3, in two scenes: the ruins with the dragonfly, then the sunset sea with the Ombrax.
#include "lib/tarvel/sound/bgmplayer.hpp"
#include "lib/tarvel/stage/kinds.hpp"
#include "lib/tarvel/stage/stage3/ruinstage.hpp"
#include "lib/tarvel/stage/stage3/sequence3_1.hpp"
#include "lib/tarvel/stage/stage3/sequence3_2.hpp"

namespace ombrax {
namespace {

constexpr double FINAL_FADE = 8000; // milliseconds

class Stage3 final : public RuinStage {
public:
    explicit Stage3(World& stageWorld) : RuinStage(stageWorld, SoundType::BGM_BOSS_3, sequence3_1::OUTLINE) {
        // The signal goes out first, so the ruins take themselves away before the sunset is added
        // in their place.
        define(StageEvent::swapBackground, [this] {
            world.dispatcher.send(StatusEvent::STAGE3_CHANGE_SCENE_AFTER);
            addLayer(ObjectAddEvent::ADD_TO_BG1, BackgroundType::STAGE3_SUNSET, CENTER);
        });
        open(sequence3_1::getData());
        // The member initialiser has already built scene2_, so it is checked as the stage is made
        // and not first at the change of scene.
        check(scene2_);

        listen(StatusEvent::BOSS_DESTROY_1, [this] { playFanfareThen(SoundType::BGM_BOSS_4); });
        listen(StatusEvent::BOSS_DESTROY_2, [this] { world.bgm.fadeoutBGM(FINAL_FADE); });
        listen(StatusEvent::STAGE3_CHANGE_SCENE, [this] { changeScene(); });
    }

private:
    // Swaps the script and the bullet colour but leaves the picture alone; the background changes
    // separately, when a script calls swapBackground.
    void changeScene() {
        changeScript(scene2_);
        world.status.bullet_color = BulletColor::BLACK;
    }

    // Kept for the whole life of the stage, since the change comes long after construction.
    const Sequence scene2_ = sequence3_2::getData();
};

} // namespace

std::unique_ptr<StageModule> createStage3(World& world) {
    return std::make_unique<Stage3>(world);
}

} // namespace ombrax
