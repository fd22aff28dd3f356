/*
 * Wraps each stage factory of the rig so that a stage reports every frame step before it runs, and
 * folds the play hash of that moment into one value. The wrappers refer to this object and the
 * rig, so both must outlive the stages made.
 */
#include "tools/drive/runninghash.hpp"

#include "tools/drive/rig.hpp"
#include "tools/drive/state.hpp"

#include <bit>

namespace ombrax::drive {
namespace {

// A stage is the first to hear of each frame step.
class WatchedStage final : public StageModule {
public:
    // The base takes the id before the move empties the pointer.
    WatchedStage(std::unique_ptr<StageModule> stage, std::function<void()> onFrame)
        : StageModule(stage->stage_id), stage_(std::move(stage)), onFrame_(std::move(onFrame)) {}

    void run(int frame) override {
        onFrame_();
        stage_->run(frame);
        // The scroll is read from the wrapper, so it has to follow the inner stage.
        scroll = stage_->scroll;
    }
    [[nodiscard]] std::vector<std::string_view> pictures() const override { return stage_->pictures(); }

private:
    std::unique_ptr<StageModule> stage_;
    std::function<void()> onFrame_;
};

} // namespace

RunningHash::RunningHash(Rig& rig) {
    const auto fold = [this, &rig] {
        // Rotating and multiplying make the order of frames count.
        value = std::rotl(value, 7) * 31 + playHash(rig);
        score = rig.app.status.score;
        ++frames;
    };
    for (auto& entry : rig.app.classes.stages) {
        entry.second = [create = entry.second, fold](World& world) {
            return std::make_unique<WatchedStage>(create(world), fold);
        };
    }
}

} // namespace ombrax::drive
