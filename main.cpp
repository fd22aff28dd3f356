// Ombrax in a window.

#include "launch.hpp"
#include "lib/app.hpp"
#include "lib/standins.hpp"
#include "platform/desktop/desktop.hpp"

#include <iostream>

namespace {

constexpr std::string_view CONTROLS = R"(
Controls:

  drag with the left button     steer; anywhere in the window will do
  right button or Space         hold the power-up button
  Escape                        pause
  wheel                         scroll a list; scale the game screen while laying out the buttons
  Backspace                     the back key, with --device android
)";

void play(const platform::Options& options) {
    const ombrax::Launch launch(options);
    platform::Desktop desktop(ombrax::VIEWPORT, {.title = "Ombrax",
                                                 .device = options.device,
                                                 .dataFolder = options.dataFolder,
                                                 .playerName = launch.setup().setting("userName"),
                                                 .halfScalePictures = ombrax::HALF_SCALE_PICTURES});
    ombrax::App app(desktop.platform(), launch.setup());

    ombrax::StandIns standIns(app);
    const platform::Handle wiring[] = {
        desktop.onSecondaryButton.listen([&](bool isHeld) { standIns.holdPowerUp(isHeld); }),
        desktop.onEscape.listen([&] { standIns.pressPause(); }),
        desktop.onWheel.listen([&](double notches) { standIns.pinch(notches); }),
    };
    desktop.run();
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string dataFolder = platform::userDataFolder("ombrax");
        const auto options = platform::readOptions({argv + 1, argv + argc}, ombrax::knownSettings(), dataFolder);
        if (options.wantsHelp) {
            std::cout << platform::helpText("ombrax", ombrax::knownSettings(), dataFolder) << CONTROLS;
        } else {
            play(options);
        }
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "ombrax: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
