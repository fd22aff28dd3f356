// A stage as the controller sees it. One is made at every stage start, without a draw, and dies at the stage's end.
#pragma once

#include "lib/tarvel/base/world.hpp"

namespace ombrax {

class StageModule {
public:
    explicit StageModule(int id) : stage_id(id) {}
    virtual ~StageModule() = default;

    const int stage_id;
    Scroll scroll; // read once a frame, after `run`

    // First in every frame step; `frame` is the controller's count.
    virtual void run(int frame) = 0;

    // Path prefixes of the pictures that only this stage shows. They are decoded before it starts.
    [[nodiscard]] virtual std::vector<std::string_view> pictures() const { return {}; }
};

using StageFactory = std::unique_ptr<StageModule>(World& world);

} // namespace ombrax
