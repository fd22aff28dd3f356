// The pause panel: resume, rearrange the screen, or quit.
#pragma once

#include "lib/tarvel/base/overlaypanel.hpp"

namespace ombrax {

class PauseDisplay final : public OverlayPanel {
public:
    explicit PauseDisplay(Shell& shell);

private:
    void build();
};

} // namespace ombrax
