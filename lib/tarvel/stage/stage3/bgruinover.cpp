// The water's cast over the whole field. It is filed as an effect, where no sweep reaches it.
#include "lib/tarvel/stage/common/backgroundlayer.hpp"
#include "lib/tarvel/stage/kinds.hpp"

namespace ombrax {
namespace {

constexpr double FAINTEST = 0.01;

class Stage3Ruinover final : public BackgroundLayer {
public:
    Stage3Ruinover(World& world, Point at, Param&) : BackgroundLayer(world, "lib.tarvel.stage.stage3.bgruinover", at) {
        blendMode = BlendMode::Multiply;
        addImage("asset/st3bg/bgover1.png").setSize(Env::gameScreen_width, Env::gameScreen_height);
        listen(StatusEvent::STAGE3_CHANGE_SCENE_AFTER, [this] {
            logger.info("destroySelf");
            isFading_ = true;
        });
    }

private:
    void step(Scroll) override {
        if (!isFading_) return;
        alpha = std::max(alpha - 0.1, FAINTEST);
        if (alpha <= FAINTEST) x = -100;
    }

    bool isFading_ = false;
};

} // namespace

std::unique_ptr<GameObject> createStage3Ruinover(World& world, Point at, Param& param) {
    return std::make_unique<Stage3Ruinover>(world, at, param);
}

} // namespace ombrax
