// Shown while the player rearranges the buttons and the game screen, which stay touchable below it.
#pragma once

#include "lib/tarvel/base/overlaypanel.hpp"

namespace ombrax {

class KeyLayoutDisplay final : public OverlayPanel {
public:
    explicit KeyLayoutDisplay(Shell& shell);
};

} // namespace ombrax
