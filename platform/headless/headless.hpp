// The whole platform on a virtual clock, for tests and tools: frames pass only when asked, as fast as they can.
#pragma once

#include "platform/desktop/assetfolder.hpp"
#include "platform/dialogs.hpp"
#include "platform/display.hpp"
#include "platform/gamenetwork.hpp"
#include "platform/headless/audio.hpp"
#include "platform/headless/http.hpp"
#include "platform/headless/storage.hpp"
#include "platform/headless/system.hpp"
#include "platform/platform.hpp"
#include "platform/scheduler.hpp"

namespace platform {

struct HeadlessOptions {
    Device device = Device::Desktop;
    std::string assetFolder = defaultAssetFolder();
};

class Headless {
public:
    explicit Headless(Viewport viewport, const HeadlessOptions& options = {});
    ~Headless();

    // A test may put a game network of its own into it before it starts the application.
    [[nodiscard]] Platform& platform() { return platform_; }

    void step(int frames = 1);

    void touch(const TouchEvent& event) { display.dispatch(event); }
    // A finger down and up on the middle of the topmost visible node that shows this picture or this text. False when
    // there is none.
    bool press(std::string_view pathOrText);
    void send(SystemEvent event) { system.onSystemEvent.emit(event); }
    // True when a listener handled the key.
    bool pressKey(std::string_view keyName);

    // Every picture, font and sound asked for and not found.
    [[nodiscard]] std::vector<std::string> missing() const;

    Scheduler scheduler;
    AssetFolder assets;
    Display display;
    Dialogs dialogs;
    HeadlessAudio audio;
    MemoryStorage storage;
    ScriptedHttp http;
    HeadlessSystem system;

private:
    Ads ads_;
    Platform platform_;
};

} // namespace platform
