// The events of the ruins, which stage 3 and the test room of its wall blocks share.
#pragma once

#include "lib/tarvel/stage/common/stage.hpp"

namespace ombrax {

class RuinStage : public Stage {
public:
    [[nodiscard]] std::vector<std::string_view> pictures() const override {
        return {
            "asset/st3boss",          "asset/st3bg/bg",           "asset/st3bg/change",       "asset/st3bg/wall",
            "asset/st3bg/sunset_bg1", "asset/st3bg/sunset_build", "asset/st3bg/sunset_cloud", "asset/st3bg/sunset_sea"};
    }

protected:
    RuinStage(World& world, SoundType bossMusic, const Outline& outline);

private:
    void startStage() override;
};

} // namespace ombrax
