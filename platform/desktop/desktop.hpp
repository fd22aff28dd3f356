// The whole platform in a window on a Linux desktop or touch screen.
#pragma once

#include "platform/device.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"

#include <functional>

namespace platform {

class Window;

struct DesktopOptions {
    std::string title;
    Device device = Device::Desktop;
    std::string dataFolder;
    std::string playerName;                              // at the game network; empty for one made from the device's
    std::span<const std::string_view> halfScalePictures; // as AssetFolder takes them
    // Rather than once the first frame has been shown, for a host that listens from the start.
    bool opensAudioAtOnce = false;
    bool isDrawnInParts = true; // as the window takes it
    // Once the first frame has been shown, before the web requests asked meanwhile are sent.
    std::function<void()> afterFirstFrame;
};

// The left mouse button is a finger, and Backspace is a phone's back key. The window's losing and regaining the
// focus is the application's suspension and resumption: no frames pass between the two.
class Desktop {
public:
    // Fingers have ids from 1; a host may use the negative ones for fingers of its own.
    static constexpr int MOUSE_FINGER = 1;

    // Throws std::runtime_error, with words for the player, when there is nothing to draw on, or nothing to draw.
    Desktop(Viewport viewport, const DesktopOptions& options);
    ~Desktop();

    // What a touch screen has not. The application knows nothing of these, so its host turns them into touches.
    Signal<bool> onSecondaryButton; // the right mouse button or Space: held, or let go
    Signal<> onEscape;
    Signal<double> onWheel; // notches, away from the player

    [[nodiscard]] Platform& platform();

    // Until the window is closed or the application ends itself, or `isDone`, asked before each frame, says so.
    void run(const std::function<bool()>& isDone = {});

    // For a host that keeps its own time: one display frame, undrawn, and what to draw it in.
    void advance();
    [[nodiscard]] Window& window();

private:
    struct Host;

    std::unique_ptr<Host> host_;
};

// Shows the words in a window of their own until it is closed. False when no display can show it.
bool showErrorBox(const std::string& title, const std::string& message);

// Gives all threads one heap, as the game in a window wants. A program's own heap policy: its main calls this first,
// before any thread starts, and other programs on the platform keep the C library's own.
void useGameHeap();

} // namespace platform
