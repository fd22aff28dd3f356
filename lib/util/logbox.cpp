/*
 * Shows log lines in a text box beside two icons, one that hides or shows the box and one that
 * empties it. The constructor builds the box before it subscribes to Log::onLine, because the
 * handler writes through box_.
 */
#include "lib/util/logbox.hpp"

#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/widgets.hpp"

namespace ombrax {

LogBox::LogBox(const platform::Platform& platform, Log& log, std::optional<platform::Color> color) {
    // Log::print does not emit onLine, so this goes to the console alone.
    log.print("showDisplay()");
    const auto addIcon = [&](double top, void (LogBox::*action)()) {
        auto& icon = add<platform::Image>(platform.assets.picture("Icon.png"));
        icon.setSize(30, 30);
        icon.setPosition({15, top});
        icon.onTap = [this, action](const platform::TouchEvent&) {
            (this->*action)();
            return true;
        };
    };
    addIcon(15, &LogBox::visibleDisplay);
    addIcon(55, &LogBox::deleteDisplay);
    const platform::Viewport& viewport = platform.display.viewport;
    box_ = &add<platform::TextBox>(
        platform, platform::Box{30, 0, viewport.contentWidth, viewport.contentHeight},
        platform::TextBox::Style{.fontSize = 11, .color = color.value_or(platform::BLACK), .hasBackground = !color});
    onLine_ = log.onLine.listen([this](std::string_view line) {
        std::string text = "\n";
        text += line;
        box_->append(text);
    });
}

// Lines go on being appended while the box is hidden.
void LogBox::visibleDisplay() {
    box_->isVisible = !box_->isVisible;
}

void LogBox::deleteDisplay() {
    box_->setText("");
}

} // namespace ombrax
