/*
 * Runs the common life of a panel: an event builds its contents and zooms them in, a command fades
 * them and acts, and close empties the group. Having children is what counts as open, so a build
 * function must add something.
 */
#include "lib/tarvel/base/overlaypanel.hpp"

#include "lib/util/env.hpp"
#include "platform/scheduler.hpp"

#include <algorithm>

namespace ombrax {

OverlayPanel::OverlayPanel(Shell& shell, std::string_view path) : shell(shell), logger(shell.log.create(path)) {
    setPosition(shell.env.screenCenter());
}

void OverlayPanel::openOn(StatusEvent::Name name, std::function<void()> build) {
    listen(name, [this, build = std::move(build)] {
        // A repeated event while the panel is open is ignored, or its contents would be added
        // twice.
        if (!shell.env.isGamePlay || isOpen()) return;
        logger.info("initialize!");
        build();
        alpha = 0;
        setScale(1.3);
        tween_ =
            shell.scheduler.tween(*this, {.time = 1000, .easing = platform::Easing::OutExpo, .scale = 1, .alpha = 1});
    });
}

void OverlayPanel::close() {
    if (!isOpen()) return;
    logger.info("destroy!");
    // These are plain pointers to buttons among the panel's children, so they are forgotten before
    // clear removes the buttons.
    commands_.clear();
    clear();
}

Rect& OverlayPanel::addBackdrop(double opacity) {
    const Env& env = shell.env;
    // The larger size wins: a screen width of 480 gives 580 unless total_width is more.
    auto& backdrop = add<Rect>(std::max(env.screen_width + 100, env.total_width),
                               std::max(env.screen_height + 100, env.total_height), platform::BLACK);
    backdrop.alpha = opacity;
    backdrop.swallowTouches();
    return backdrop;
}

Button& OverlayPanel::addCommand(std::string_view image, Point at, std::function<void()> action,
                                 std::string_view text) {
    Button& button = addButton(shell, *this, image, at, {.text = text, .isOnePush = true});
    button.onePushed = [this](const TouchEvent&) {
        tween_ = shell.scheduler.tween(*this, {.time = 500, .delay = 500, .alpha = 0.01});
        // The pressed button is included, so no command stays active while the panel fades.
        for (Button* command : commands_) command->actived = false;
    };
    button.onRelease = [action = std::move(action)](const TouchEvent&) { action(); };
    commands_.push_back(&button);
    return button;
}

Button& OverlayPanel::addCommand(std::string_view image, Point at, StatusEvent::Name event, std::string_view text) {
    return addCommand(
        image, at, [this, event] { shell.dispatcher.send(event); }, text);
}

} // namespace ombrax
