// The developers' test stages and the draft of stage 3. No edition lists them; the driver plays one by `stageData`.
#pragma once

#include "lib/tarvel/base/classes.hpp"
#include "lib/tarvel/stage/common/stage.hpp"

namespace ombrax {

StageFactory createEnemyTour;
StageFactory createBlockRoom;
StageFactory createCarrierTest;
StageFactory createStage3Draft;

// Makes their module paths known.
void addTestStages(Classes& classes);

// A stage of the older form: no fixed opening events, and a loop that goes back by a span instead of to a frame.
class EarlyStage : public Stage {
protected:
    EarlyStage(World& world, int id, int loopSpan);
};

// One that also leaves silence behind.
class TestStage : public EarlyStage {
public:
    ~TestStage() override;

protected:
    explicit TestStage(World& world) : EarlyStage(world, 1, 3000) {}
};

} // namespace ombrax
