// The form that the pause, key-layout, key-config and stage-clear panels share. They live as long as their screen.
#pragma once

#include "lib/control/button.hpp"
#include "lib/tarvel/base/shell.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "lib/util/log.hpp"

namespace ombrax {

// Centred on the content area; empty while closed.
class OverlayPanel : public Group {
public:
    [[nodiscard]] bool isOpen() const { return firstChild() != nullptr; }

protected:
    OverlayPanel(Shell& shell, std::string_view path);

    template <class Name, class Listener>
    void listen(Name name, Listener listener) {
        listeners_.push_back(shell.dispatcher.listen(name, std::move(listener)));
    }

    // While the player is playing, the event builds the panel and zooms it in.
    void openOn(StatusEvent::Name name, std::function<void()> build);
    void close();

    // Dims everything below it and keeps touches from it.
    Rect& addBackdrop(double opacity);
    // A one-push button: it fades the panel and, after its blink, does the action.
    Button& addCommand(std::string_view image, Point at, std::function<void()> action, std::string_view text = {});
    // One whose action is to send the event.
    Button& addCommand(std::string_view image, Point at, StatusEvent::Name event, std::string_view text = {});

    Shell& shell;
    Logger logger;

private:
    std::vector<Button*> commands_;
    std::vector<Handle> listeners_;
    Handle tween_;
};

} // namespace ombrax
