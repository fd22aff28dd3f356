// The tally between stages. It runs on the clock, since the frame step is stopped, and ends by sending STAGE_CLEAR.
#pragma once

#include "lib/tarvel/base/overlaypanel.hpp"

namespace ombrax {

class StageClearDisplay final : public OverlayPanel {
public:
    explicit StageClearDisplay(Shell& shell);

private:
    void open();
    void build();
    Group& addLine(std::string_view label, double labelX, std::string_view number, double top);
    void reveal();
    void fadeOut();
    void finish();
    void unlockClearAchievement();
    void unlockNoDamageAchievement();

    Rect* backdrop_ = nullptr;
    Group* rateLine_ = nullptr;
    Group* scoreLine_ = nullptr;
    Group* title_ = nullptr;
    Image* flash_ = nullptr;
    std::vector<Handle> steps_;
};

} // namespace ombrax
