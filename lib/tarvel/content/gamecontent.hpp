// What the play screen and the replay screen share: a running game under the HUD.
#pragma once

#include "lib/tarvel/base/controller.hpp"
#include "lib/tarvel/base/gamedisplay.hpp"
#include "lib/tarvel/content/content.hpp"

namespace ombrax {

class GameContent : public Content {
public:
    ~GameContent() override;

    [[nodiscard]] Controller& controller() { return *controller_; }
    // The player is rearranging the buttons and the game screen.
    [[nodiscard]] virtual bool isKeyLayout() const { return false; }

protected:
    GameContent(Shell& shell, bool isPlayed);

    // Starts the first stage and shows it, its mask and the HUD. The screen must already listen for the game's end.
    void startGame();

private:
    GameDisplay hud_;
    std::optional<Controller> controller_;
};

} // namespace ombrax
