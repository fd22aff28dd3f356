// Fingers for a player with one mouse: each stands in for a gesture by making the very touches of it.
#pragma once

#include "platform/display.hpp"

#include <optional>

namespace ombrax {

class App;

// Each does nothing while its button is absent or covered, so that it never presses what lies in its place.
class StandIns {
public:
    explicit StandIns(const App& app);

    void holdPowerUp(bool isHeld);
    void pressPause();
    // In key-layout mode only. Positive notches enlarge the game screen.
    void pinch(double notches);

private:
    [[nodiscard]] bool isKeyLayout() const;
    [[nodiscard]] std::optional<platform::Point> middleOfButton(std::string_view picture) const;
    [[nodiscard]] std::optional<platform::Point> freeSpotOfGameScreen() const;
    void touch(int finger, platform::TouchPhase phase, platform::Point at);

    const App& app_;
    platform::Display& display_;
    std::optional<platform::Point> powerUpHeldAt_;
};

} // namespace ombrax
