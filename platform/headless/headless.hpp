// The whole platform on a virtual clock, for tests and tools: frames pass only when asked, as fast as they can.
#pragma once

#include "platform/desktop/assetfolder.hpp"
#include "platform/dialogs.hpp"
#include "platform/display.hpp"
#include "platform/files.hpp"
#include "platform/headless/audio.hpp"
#include "platform/headless/http.hpp"
#include "platform/headless/storage.hpp"
#include "platform/headless/system.hpp"
#include "platform/localgamenetwork.hpp"
#include "platform/platform.hpp"
#include "platform/scheduler.hpp"

namespace platform {

class CurlHttp;
class Window;

struct HeadlessOptions {
    Device device = Device::Desktop;
    std::string assetFolder = platform::assetFolder();
    std::string dataFolder;                              // when named, boxes are files there and `storage` lies unused
    bool isNetworkReal = false;                          // when true, requests go out and `http` lies unused
    std::span<const std::string_view> halfScalePictures; // as AssetFolder takes them
};

class Headless {
public:
    explicit Headless(Viewport viewport, const HeadlessOptions& options = {});
    ~Headless();

    // A test may put a game network of its own into it before it starts the application.
    [[nodiscard]] Platform& platform() { return platform_; }

    // Real requests in flight are waited for before each frame, so that a run repeats exactly.
    void step(int frames = 1);
    void finishRequests();

    void touch(const TouchEvent& event) { display.dispatch(event); }
    // A finger down and up on the middle of the topmost visible node that shows this picture or this text. False when
    // there is none.
    bool press(std::string_view pathOrText);
    void send(SystemEvent event) { system.onSystemEvent.emit(event); }
    // True when a listener handled the key.
    bool pressKey(std::string_view keyName);

    // The real renderer, offscreen. It is made at the first call, which throws std::runtime_error without OpenGL.
    [[nodiscard]] Window& window();
    // Draws the present frame, at two pixels a unit.
    [[nodiscard]] Bitmap capture();
    // The same into a PNG file; false when that cannot be written.
    bool shot(const std::string& file) { return writePng(capture(), file); }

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
    std::unique_ptr<Storage> fileStorage_;
    std::unique_ptr<CurlHttp> realHttp_;
    std::unique_ptr<Window> window_;
    Ads ads_;
    Platform platform_;
    LocalGameNetwork gameNetwork_{platform_};
};

} // namespace platform
