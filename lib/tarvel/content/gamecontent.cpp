#include "lib/tarvel/content/gamecontent.hpp"

#include "lib/net/gamefication.hpp"

namespace ombrax {

GameContent::GameContent(Shell& shell, bool isPlayed) : Content(shell), hud_(shell) {
    shell.env.isGame = true;
    shell.env.isGamePlay = isPlayed;
    // An achievement's banner waits for a pause or for the game's end, as there is no room for it beside the HUD.
    shell.gamefication.holdBanners(true);
    listen(StatusEvent::PAUSE, [&shell] { shell.gamefication.holdBanners(false); });
    listen(StatusEvent::RESUME, [&shell] { shell.gamefication.holdBanners(true); });
}

GameContent::~GameContent() {
    controller_.reset();
    shell.env.isGame = shell.env.isGamePlay = false;
    shell.gamefication.holdBanners(false);
}

void GameContent::startGame() {
    const Env& env = shell.env;
    controller_.emplace(shell, env.stageData.at(static_cast<std::size_t>(env.startStage - 1)), !env.isGamePlay);
    displayObject.insert(controller_->displayObject());
    displayObject.insert(controller_->maskFrame());
    displayObject.insert(hud_);
}

} // namespace ombrax
