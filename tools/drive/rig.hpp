// The real application on the headless platform, for whatever drives it: scripts, tests, a benchmark, a monkey.
#pragma once

#include "launch.hpp"
#include "lib/app.hpp"
#include "platform/headless/headless.hpp"
#include "tools/drive/pilot.hpp"

namespace ombrax {
class Controller;
}

namespace ombrax::drive {

// What cannot be carried out throws std::runtime_error.
class Rig {
public:
    // Returns when the application has asked for its first screen. Without a data folder it uses a temporary one.
    explicit Rig(platform::Options options = {});

    // The automatic player takes over whenever a game is being played; it works a shoot button that must be held only
    // when asked to.
    void setPilot(bool isOn, bool holdsFire = false);

    void step(int frames = 1);
    // Runs until the screen is current and the curtain hidden. False when that takes more frames than given.
    [[nodiscard]] bool runUntil(ContentType content, int frames);

    void show(ContentType content);
    // The play screen, on a stage with no script and no scroll.
    void showArena();

    // Of the game that is shown.
    [[nodiscard]] Controller& controller() const;
    // By its id, in any of the object lists.
    [[nodiscard]] GameObject& object(int id) const;

private:
    platform::TemporaryFolder temporary_;
    platform::Options options_;
    Launch launch_;

public:
    platform::Headless headless;
    App app;

private:
    std::optional<Pilot> pilot_;
};

} // namespace ombrax::drive
