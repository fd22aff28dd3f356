#include "platform/headless/headless.hpp"

namespace platform {
namespace {

constexpr int PRESSING_FINGER = 1000; // clear of the ids that a script gives its own fingers

} // namespace

Headless::Headless(Viewport viewport, const HeadlessOptions& options)
    : assets(options.assetFolder), display(viewport), dialogs(display, scheduler, assets),
      audio(scheduler, options.assetFolder), http(scheduler),
      system(options.device), platform_{scheduler, display, assets, audio, dialogs,
                                        storage,   http,    system, ads_,  nullptr} {}

Headless::~Headless() = default;

void Headless::step(int frames) {
    for (int i = 0; i < frames; ++i) scheduler.advance();
}

bool Headless::press(std::string_view pathOrText) {
    const Node* node = display.find(pathOrText);
    if (!node) return false;
    const Point middle = node->contentBounds().center();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        touch({PRESSING_FINGER, phase, middle.x, middle.y});
    }
    return true;
}

bool Headless::pressKey(std::string_view keyName) {
    KeyEvent event{.keyName = keyName};
    system.onKey.emit(event);
    return event.isHandled;
}

std::vector<std::string> Headless::missing() const {
    std::vector<std::string> names = assets.missing();
    for (std::string& name : audio.missing()) names.push_back(std::move(name));
    return names;
}

} // namespace platform
