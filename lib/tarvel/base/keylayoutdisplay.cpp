/*
 * Opens on KEY_LAYOUT with two pictures and a back button, and closes on PAUSE, which that button
 * sends; it adds no backdrop that would swallow touches.
 */
#include "lib/tarvel/base/keylayoutdisplay.hpp"

namespace ombrax {

KeyLayoutDisplay::KeyLayoutDisplay(Shell& shell) : OverlayPanel(shell, "lib.tarvel.base.keylayoutdisplay") {
    openOn(StatusEvent::KEY_LAYOUT, [this, &shell] {
        shell.addImage(*this, "asset_ui/title_screenlayout.png", 0.5, {0, -82});
        shell.addImage(*this, "asset_ui/text_screenlayout.png", 0.5, {0, -20});
        addCommand("asset_ui/button_back.png", {0, 52}, StatusEvent::PAUSE);
    });
    listen(StatusEvent::PAUSE, [this] { close(); });
}

} // namespace ombrax
