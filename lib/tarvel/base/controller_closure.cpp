/*
 * Makes an ordinary Controller with preset rules, so that it differs from the game's in these
 * values alone.
 */
#include "lib/tarvel/base/controller_closure.hpp"

namespace ombrax::controller_closure {

std::unique_ptr<Controller> create(Shell& shell, std::string_view stagePath, bool isReplay) {
    // With stepsPerFrame above 0, the high-speed setting has no effect. The controller keeps its
    // own copy of the rules, so they may end with this call.
    constexpr ControllerRules rules{.path = "lib.tarvel.base.controller_closure",
                                    .logPrefix = "this.",
                                    .stepsPerFrame = 12,
                                    .randomCheckInterval = 120,
                                    .tracesRandomCheck = false,
                                    .banishHitsDisabledEnemies = true,
                                    .picksNextStageById = true};
    return std::make_unique<Controller>(shell, stagePath, isReplay, rules);
}

} // namespace ombrax::controller_closure
