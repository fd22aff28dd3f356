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

// The locals are destroyed in reverse order, and the later ones borrow from those above: app works
// on desktop's platform and launch's setup, and standIns drives app. Keep the order.
void play(const platform::Options& options) {
    ombrax::Launch launch(options, ombrax::Launch::Serving::WhenAsked);
    // afterFirstFrame refers to desktop inside desktop's own initializer, so it must not be called
    // until the constructor has returned.
    platform::Desktop desktop(ombrax::VIEWPORT, {.title = "Ombrax",
                                                 .device = options.device,
                                                 .dataFolder = options.dataFolder,
                                                 .playerName = launch.setup().setting("userName"),
                                                 .halfScalePictures = ombrax::HALF_SCALE_PICTURES,
                                                 .afterFirstFrame = [&launch, &desktop] {
                                                     launch.serve();
                                                     // Asked only once serve has returned, and passed on
                                                     // only when it holds something.
                                                     if (const auto& aside = launch.storeUnreadable()) {
                                                         desktop.platform().storage.tellUnreadable(*aside);
                                                     }
                                                 }});
    ombrax::App app(desktop.platform(), launch.setup());

    ombrax::StandIns standIns(app);
    // The handles must last until run returns. As the last local the array goes first, before the
    // standIns that its callbacks refer to.
    const platform::Handle wiring[] = {
        desktop.onSecondaryButton.listen([&](bool isHeld) { standIns.holdPowerUp(isHeld); }),
        desktop.onEscape.listen([&] { standIns.pressPause(); }),
        desktop.onWheel.listen([&](double notches) { standIns.pinch(notches); }),
    };
    desktop.run();
}

} // namespace

int main(int argc, char** argv) {
    platform::useGameHeap();
    platform::Options options;
    const std::string dataFolder = platform::userDataFolder("ombrax");
    try {
        // Skips the program's own name in argv[0]. An error here ends the program before play
        // opens a window, and is reported on the error stream alone.
        options = platform::readOptions({argv + 1, argv + argc}, ombrax::knownSettings(), dataFolder);
    } catch (const std::runtime_error& error) {
        std::cerr << "ombrax: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    if (options.wantsHelp) {
        // Gets the default data folder, not the one that the options may name.
        std::cout << platform::helpText("ombrax", ombrax::knownSettings(), dataFolder) << CONTROLS;
        return EXIT_SUCCESS;
    }
    try {
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        // Started from a menu, the game may have no terminal to tell.
        std::cerr << "ombrax: " << error.what() << '\n';
        // The full stop is added here: an error text of "no display" reads "The game cannot start:
        // no display."
        platform::showErrorBox("Ombrax", std::string("The game cannot start: ") + error.what() + '.');
        return EXIT_FAILURE;
    }
}
