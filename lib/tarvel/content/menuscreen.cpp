/*
 * Builds the frame that menu screens share. The outer group sits at the middle of the screen and
 * holds the background; the inner group above it holds the contents, and is what appear() fades
 * in. Buttons get their release action from addAction(), and addExit() builds on it to leave in
 * two stages.
 */
#include "lib/tarvel/content/menuscreen.hpp"

#include "lib/tarvel/sound/bgmplayer.hpp"

#include <algorithm>

namespace ombrax {

MenuScreen::MenuScreen(Shell& shell) : Content(shell) {
    displayObject.setPosition(shell.env.screenCenter());
    displayObject.insert(displayObject_main);
}

Image& MenuScreen::addBackground(std::string_view path) {
    Image& image = shell.addImage(displayObject, path, 0.5);
    // A picture without width would mean a division by zero. Otherwise the largest ratio wins, so
    // that both sides are covered: 960 by 640 on a display of 570 by 320 needs 0.594 for the width
    // and 0.5 for the height, and gets 0.594.
    if (image.width() > 0) {
        image.setScale(std::max({0.5, shell.env.total_width / image.width(), shell.env.total_height / image.height()}));
    }
    // Inserted again to come back above the picture just added.
    displayObject.insert(displayObject_main);
    return image;
}

void MenuScreen::addDimming(double opacity) {
    auto& layer = displayObject_main.add<Rect>(shell.env.total_width, shell.env.total_height, platform::BLACK);
    layer.alpha = opacity;
    layer.swallowTouches();
}

Image& MenuScreen::addArt(std::string_view path, Point at) {
    return shell.addImage(displayObject_main, path, 0.5, at);
}

Button& MenuScreen::addAction(Group& group, std::string_view image, Point at, std::function<void()> action,
                              const ButtonOptions& options) {
    Button& button = addButton(shell, group, image, at, options);
    button.onRelease = [action = std::move(action)](const TouchEvent&) { action(); };
    return button;
}

Button& MenuScreen::addLink(std::string_view image, Point at, std::string url) {
    return addAction(displayObject_main, image, at,
                     [this, url = std::move(url)] { shell.platform.system.openUrl(url); });
}

Button& MenuScreen::addExit(Group& group, std::string_view image, Point at, Exit exit,
                            std::function<void()> beforeLeaving, std::string_view text) {
    const auto leave = [this, exit, beforeLeaving = std::move(beforeLeaving)] {
        if (beforeLeaving) beforeLeaving();
        shell.switcher.change(exit.to, exit.fadeOut, exit.fadeIn);
    };
    Button& button = addAction(group, image, at, leave, {.text = text, .isOnePush = true});
    // The push comes first: it stops a fade-in still running, announces the change and starts
    // fading the music. The change itself follows in `leave`, on release.
    button.onePushed = [this, exit](const TouchEvent&) {
        mainTween.cancel();
        shell.switcher.changeReady();
        if (exit.fadesMusic) shell.bgm.fadeoutBGM(1000);
    };
    return button;
}

void MenuScreen::appear(double fromScale, double time, double delay) {
    // Set at once, so that the group is unseen during the delay too.
    displayObject_main.alpha = 0;
    displayObject_main.setScale(fromScale);
    mainTween = shell.scheduler.tween(
        displayObject_main,
        {.time = time, .delay = delay, .easing = platform::Easing::OutExpo, .scale = 1, .alpha = 1});
}

} // namespace ombrax
