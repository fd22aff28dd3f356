// The events of the ruins, which stage 3 and the test room of its wall blocks share.
#pragma once

#include "lib/tarvel/stage/common/stage.hpp"

namespace ombrax {

class RuinStage : public Stage {
public:
    [[nodiscard]] std::vector<std::string_view> pictures() const override { return {"asset/st3"}; }

protected:
    RuinStage(World& world, SoundType bossMusic, const Outline& outline);

private:
    void startStage() override;
};

} // namespace ombrax
