/*
 * Assembles a platform from in-memory or real parts, as the options choose, and drives it by hand.
 * Input goes straight to the display or the system inside the call, while time moves only in
 * `step`.
 */
#include "platform/headless/headless.hpp"

#include "platform/desktop/http.hpp"
#include "platform/desktop/storage.hpp"
#include "platform/desktop/window.hpp"

namespace platform {
namespace {

constexpr int PRESSING_FINGER = 1000; // clear of the ids that a script gives its own fingers

} // namespace

// `platform_` is bound to the other members, so it is declared after them in the class. The two
// optional parts are made before it for the same reason: their pointers decide which storage and
// network it gets.
Headless::Headless(Viewport viewport, const HeadlessOptions& options)
    : assets(options.assetFolder, options.halfScalePictures), display(viewport), dialogs(display, scheduler, assets),
      audio(scheduler, options.assetFolder), http(scheduler), system(options.device),
      fileStorage_(options.dataFolder.empty() ? nullptr : std::make_unique<FileStorage>(options.dataFolder)),
      realHttp_(options.isNetworkReal ? std::make_unique<CurlHttp>() : nullptr),
      platform_{scheduler,
                display,
                assets,
                audio,
                dialogs,
                fileStorage_ ? *fileStorage_ : storage,
                realHttp_ ? static_cast<Http&>(*realHttp_) : http,
                system,
                ads_,
                nullptr} {
    // Set here because `gameNetwork_` is itself built from `platform_`, and so comes after it.
    if (hasGameNetwork(options.device)) platform_.gameNetwork = &gameNetwork_;
    // As on the desktop, where the files outlast the run.
    if (fileStorage_) system.deviceInfo.deviceID = stableDeviceID(*fileStorage_);
}

// Defined here, where CurlHttp and Window are complete types, as their unique_ptr members need.
Headless::~Headless() = default;

void Headless::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        finishRequests();
        scheduler.advance();
    }
}

void Headless::finishRequests() {
    if (realHttp_) realHttp_->finishAll();
}

bool Headless::press(std::string_view pathOrText) {
    const Node* node = display.find(pathOrText);
    if (!node) return false;
    // Worked out before any touch is sent, as a listener may remove the node. Both touches go out
    // with no frame between them.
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

Window& Headless::window() {
    if (!window_) window_ = std::make_unique<Window>(display, assets, WindowOptions{.isOffscreen = true});
    return *window_;
}

Bitmap Headless::capture() {
    // `window()` fills `window_` when it is empty, so the next line can use the pointer.
    window().draw();
    return window_->capture();
}

std::vector<std::string> Headless::missing() const {
    std::vector<std::string> names = assets.missing();
    for (std::string& name : audio.missing()) names.push_back(std::move(name));
    return names;
}

} // namespace platform
