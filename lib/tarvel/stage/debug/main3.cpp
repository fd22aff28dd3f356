// One carrier of each colour, and then the stage-clear panel.
#include "lib/tarvel/stage/debug/teststages.hpp"

namespace ombrax {
namespace {

using namespace vocabulary;

class CarrierTest final : public TestStage {
public:
    explicit CarrierTest(World& stageWorld) : TestStage(stageWorld) {
        // Defined before changeScript, whose check would otherwise refuse the script for an event
        // that the stage lacks.
        define(finishStage, [this] {
            world.log.create("lib.tarvel.stage.debug.main3").info("finishStage!!!");
            world.dispatcher.send(StatusEvent::STAGE_CLEAR_DISPLAY);
        });
        Script s;
        s.scrollX({{1, -0.5}});
        s.scrollY({{1, 0}});
        s.at(1).add(StageEvent::startStage);
        int color = 0;
        // The colour goes up with each frame in the list: 1 at frame 10, 2 at 1500, 3 at 3000 and
        // 4 at 4500. No loop is filed, so nothing is played after 6000.
        for (const int frame : {10, 1500, 3000, 4500}) s.at(frame).add(addEnemy(CARRIER_1, R, 205, {.type = ++color}));
        s.at(6000).add(finishStage);
        changeScript(s.finish());
    }

private:
    // The base demands an override; this stage adds no background layers.
    void startStage() override {}
};

} // namespace

std::unique_ptr<StageModule> createCarrierTest(World& world) {
    return std::make_unique<CarrierTest>(world);
}

} // namespace ombrax
