/*
 * Shows the pause menu on PAUSE and closes it on any event that its commands send. KEY_CONFIG and
 * KEY_LAYOUT thus close this panel as they open their own, and PAUSE from those panels brings it
 * back.
 */
#include "lib/tarvel/base/pausedisplay.hpp"

#include "lib/tarvel/event/contentevent.hpp"

namespace ombrax {

PauseDisplay::PauseDisplay(Shell& shell) : OverlayPanel(shell, "lib.tarvel.base.pausedisplay") {
    openOn(StatusEvent::PAUSE, [this] { build(); });
    for (const auto name : {StatusEvent::RESUME, StatusEvent::KEY_CONFIG, StatusEvent::KEY_LAYOUT}) {
        listen(name, [this] { close(); });
    }
    listen(ContentEvent::GAME_QUIT, [this] { close(); });
}

void PauseDisplay::build() {
    addBackdrop(0.8);
    shell.addImage(*this, "asset_ui/title_pausemenu.png", 0.5, {0, -82});
    addCommand("asset_ui/button_resume.png", {0, -8}, StatusEvent::RESUME);
    // Hidden on purpose: the shoot button is not recorded, so its other modes would break replays.
    addCommand("asset_ui/button_common.png", {0, -10}, StatusEvent::KEY_CONFIG, "KEY CONFIG").isVisible = false;
    addCommand("asset_ui/button_layout.png", {-85, 65}, StatusEvent::KEY_LAYOUT);
    // Quitting is a ContentEvent, which the StatusEvent form of addCommand cannot take, so the
    // action sends it.
    addCommand("asset_ui/button_quitgame.png", {85, 65}, [this] { shell.dispatcher.send(ContentEvent::GAME_QUIT); });
}

} // namespace ombrax
