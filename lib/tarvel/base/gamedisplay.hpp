// The HUD: ships, boost gauge and shield along the top edge, score and rate along the bottom.
#pragma once

#include "lib/tarvel/base/display/huddisplay.hpp"

namespace ombrax {

class GameDisplay final : public HudDisplay {
public:
    explicit GameDisplay(const Toolkit& toolkit) : HudDisplay(toolkit, "lib.tarvel.base.gamedisplay", {}) {
        add<ScoreDisplay>(toolkit);
        add<BoostDisplay>(toolkit);
        add<RateDisplay>(toolkit);
        add<RemainDisplay>(toolkit);
        add<LifeDisplay>(toolkit);
    }
};

} // namespace ombrax
