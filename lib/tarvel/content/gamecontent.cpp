#include "lib/tarvel/content/gamecontent.hpp"

namespace ombrax {

GameContent::GameContent(Shell& shell, bool isPlayed) : Content(shell), hud_(shell) {
    shell.env.isGame = true;
    shell.env.isGamePlay = isPlayed;
}

GameContent::~GameContent() {
    controller_.reset();
    shell.env.isGame = shell.env.isGamePlay = false;
}

void GameContent::startGame() {
    const Env& env = shell.env;
    controller_.emplace(shell, env.stageData.at(static_cast<std::size_t>(env.startStage - 1)), !env.isGamePlay);
    displayObject.insert(controller_->displayObject());
    displayObject.insert(controller_->maskFrame());
    displayObject.insert(hud_);
}

} // namespace ombrax
