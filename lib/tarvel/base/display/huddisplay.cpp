/*
 * Gives the displays their common base: a logged start, a position, half-size images and event
 * subscriptions.
 */
#include "lib/tarvel/base/display/huddisplay.hpp"

namespace ombrax {

HudDisplay::HudDisplay(const Toolkit& toolkit, std::string_view path, Point at)
    : toolkit(toolkit), logger_(toolkit.log.create(path)) {
    logger_.info("initialize()");
    setPosition(at);
}

Image& HudDisplay::addImage(std::string_view path, Point at) {
    Image& image = toolkit.addImage(*this, path, 0.5, at);
    image.setReferencePoint(ReferencePoint::TopLeft);
    return image;
}

// Unwraps the event so that a display sees only its number, and keeps the handle as long as the
// display lives.
void HudDisplay::listen(StatusEvent::Name name, std::function<void(double)> listener) {
    listeners_.push_back(
        toolkit.dispatcher.listen(name, [listener = std::move(listener)](const StatusEvent& e) { listener(e.x); }));
}

} // namespace ombrax
