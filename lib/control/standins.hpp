// Fingers for a player with one mouse: each stands in for a gesture by making the very touches of it.
#pragma once

#include "platform/display.hpp"

#include <optional>

namespace platform {
class Dispatcher;
}

namespace ombrax {

struct GameScreenPlacement;

// Each does nothing while its button is absent or covered, so that it never presses what lies in its place.
class StandIns {
public:
    StandIns(platform::Display& display, platform::Dispatcher& dispatcher, const GameScreenPlacement& gameScreen);

    void holdPowerUp(bool isHeld);
    void pressPause();
    // In key-layout mode only. Positive notches enlarge the game screen.
    void pinch(double notches);

private:
    [[nodiscard]] std::optional<platform::Point> middleOfButton(std::string_view picture) const;
    [[nodiscard]] std::optional<platform::Point> freeSpotOfGameScreen() const;
    void touch(int finger, platform::TouchPhase phase, platform::Point at);

    platform::Display& display_;
    const GameScreenPlacement& gameScreen_;
    std::optional<platform::Point> powerUpHeldAt_;
    bool isKeyLayout_ = false;
    platform::Handle onKeyLayout_;
    platform::Handle onPause_;
};

} // namespace ombrax
