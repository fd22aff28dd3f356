/*
 * Joins the window, input, sound, storage and network into one frame loop. Each round of that loop
 * waits until a frame is due, takes in SDL's events, advances the application by the frames that
 * are due, and draws only if the window has gone stale. Mouse and finger events both end in one
 * touch queue, which is emptied into the display at the start of a frame, ahead of the scheduler.
 * Losing the focus stops the frames and the music until the focus or a new touch brings them back.
 */
#include "platform/desktop/desktop.hpp"

#include "platform/desktop/assetfolder.hpp"
#include "platform/desktop/audio.hpp"
#include "platform/desktop/http.hpp"
#include "platform/desktop/sdl.hpp"
#include "platform/desktop/storage.hpp"
#include "platform/desktop/system.hpp"
#include "platform/desktop/window.hpp"
#include "platform/dialogs.hpp"
#include "platform/framepacer.hpp"
#include "platform/localgamenetwork.hpp"
#include "platform/touchqueue.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <iostream>
#include <limits>
#include <thread>

namespace platform {
namespace {

using Seconds = std::chrono::duration<double>;

// In seconds, from a clock that never steps back, so setting the system time does not disturb the
// pacing.
double now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Lies above the mouse's id and below the largest int: finger 0 becomes 2, finger 5 becomes 7. The
// cast to unsigned comes before the remainder, or a negative SDL id could give a negative result,
// and those ids belong to the host.
int touchIdOf(SDL_FingerID finger) {
    constexpr int FIRST = Desktop::MOUSE_FINGER + 1;
    return FIRST + static_cast<int>(static_cast<std::uint64_t>(finger) % (std::numeric_limits<int>::max() - FIRST));
}

// Runs while `assets` is being initialised, which is before the window is made, so missing
// pictures throw before a window appears.
std::string checkedAssetFolder() {
    std::string folder = assetFolder();
    if (!holdsPictures(folder)) {
        throw std::runtime_error("its pictures are missing from " + folder);
    }
    return folder;
}

} // namespace

// Members are built in the order of their declaration, not of the initialiser list, and destroyed
// in reverse. The window needs the display and assets, the system needs the storage, and
// `gameNetwork` needs `platform`, so moving a field can hand out something not yet built.
struct Desktop::Host {
    Host(Desktop& desktop, Viewport viewport, const DesktopOptions& options)
        : desktop(desktop), assets(checkedAssetFolder(), options.halfScalePictures), display(viewport),
          dialogs(display, scheduler, assets), window(display, assets,
                                                      {.title = options.title,
                                                       .iconFile = assetFolder() + "/Icon.png",
                                                       .isDrawnInParts = options.isDrawnInParts}),
          audio(scheduler, assetFolder(),
                options.opensAudioAtOnce ? DesktopAudio::Opening::AtOnce : DesktopAudio::Opening::AfterFirstFrame),
          storage(options.dataFolder), http(CurlHttp::Sending::AfterFirstFrame),
          system(deviceProfile(options.device, stableDeviceID(storage)),
                 [this] { return window.textures().bytesUsed(); }),
          platform{scheduler, display, assets, audio, dialogs, storage, http, system, ads, nullptr},
          gameNetwork(platform, options.playerName), afterFirstFrame(options.afterFirstFrame),
          reporting(assets.onMissing.listen(
              [](std::string_view name) { std::cerr << "missing or broken picture or font: " << name << '\n'; })) {
        // Set only here because `gameNetwork` is built from `platform` and so comes after it. For
        // other devices the pointer stays null.
        if (hasGameNetwork(options.device)) platform.gameNetwork = &gameNetwork;
        SDL_StopTextInput(); // or an input method would take Space
    }

    void run(const std::function<bool()>& isDone) {
        system.onSystemEvent.emit(SystemEvent::ApplicationStart);
        while (!system.hasExited() && !(isDone && isDone())) {
            if (isSuspended) {
                // Given null, SDL leaves the event in the queue for the poll below. While
                // suspended, `isDone` is therefore asked again only after an event.
                SDL_WaitEvent(nullptr);
            } else {
                // A due time already past gives a negative duration, which returns at once.
                std::this_thread::sleep_for(Seconds(pacer.dueTime() - now()));
            }
            for (SDL_Event event; !system.hasExited() && SDL_PollEvent(&event) != 0;) handle(event);
            // Events are handled first, so this round's touches reach its first frame. Several
            // frames may be due, and they are advanced together before a single drawing.
            for (int frames = isSuspended ? 0 : pacer.takeFrames(now()); frames > 0 && !system.hasExited(); --frames) {
                advance();
            }
            // A frame like the one on screen is not drawn again: filling pixels is most of what a software renderer
            // does.
            window.build();
            // Also reached while suspended, so an uncovered or resized window is still redrawn.
            if (window.isStale()) {
                window.submit();
                window.present();
                pacer.presented(now(), window.refreshRate());
            }
        }
        system.onSystemEvent.emit(SystemEvent::ApplicationExit);
    }

    void advance() {
        // True on the second call alone, since the count goes on past 2.
        if (++advances == 2 && afterFirstFrame) afterFirstFrame();
        http.poll();
        deliverTouches();
        scheduler.advance();
    }

    void deliverTouches() {
        for (const TouchEvent& touch : touches.takeFrame()) display.dispatch(touch);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return system.exit();
        case SDL_WINDOWEVENT: return handle(event.window);
        case SDL_RENDER_TARGETS_RESET: return window.invalidate(); // the copy of the last frame is lost
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handle(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handle(event.button);
        case SDL_MOUSEMOTION: return touchByMouse(TouchPhase::Moved, event.motion);
        case SDL_MOUSEWHEEL: return handle(event.wheel);
        case SDL_FINGERDOWN: return touchByFinger(TouchPhase::Began, event.tfinger);
        case SDL_FINGERMOTION: return touchByFinger(TouchPhase::Moved, event.tfinger);
        case SDL_FINGERUP: return touchByFinger(TouchPhase::Ended, event.tfinger);
        default: return;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) window.invalidate();
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) suspend();
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) resume();
    }

    // Key repeats are dropped, or holding Escape or Backspace would fire again and again.
    void handle(const SDL_KeyboardEvent& event) {
        if (event.repeat != 0) return;
        const SDL_Keycode key = event.keysym.sym;
        const bool isDown = event.state == SDL_PRESSED;
        if (key == SDLK_SPACE) holdSecondary(isDown, isRightButtonDown);
        if (key == SDLK_ESCAPE && isDown) desktop.onEscape.emit();
        if ((key == SDLK_BACKSPACE || key == SDLK_AC_BACK) && isDown) {
            KeyEvent back{.keyName = "back"};
            system.onKey.emit(back);
        }
    }

    void handle(const SDL_MouseButtonEvent& event) {
        const bool isDown = event.state == SDL_PRESSED;
        if (event.button == SDL_BUTTON_RIGHT) holdSecondary(isSpaceDown, isDown);
        if (event.button == SDL_BUTTON_LEFT) touchByMouse(isDown ? TouchPhase::Began : TouchPhase::Ended, event);
    }

    void handle(const SDL_MouseWheelEvent& event) {
        // A purely sideways scroll has no vertical part and is ignored.
        if (isSuspended || event.preciseY == 0) return;
        display.onWheel.emit(window.toContent(shareOf(event.mouseX, event.mouseY)), event.preciseY);
        desktop.onWheel.emit(event.preciseY);
    }

    // SDL captures the mouse while a button is held, so a drag goes on outside the window.
    void touchByMouse(TouchPhase phase, const auto& event) {
        // SDL also reports a finger as a mouse. Without this check one finger would give two
        // touches.
        if (event.which == SDL_TOUCH_MOUSEID) return;
        touch(MOUSE_FINGER, phase, shareOf(event.x, event.y));
    }

    // As a fraction of the window, the unit in which SDL gives fingers: x 200 in a window 800 wide
    // is 0.25. A drag outside gives values below 0 or above 1.
    [[nodiscard]] Point shareOf(double x, double y) const {
        const PixelSize size = window.size();
        return {x / size.width, y / size.height};
    }

    void touchByFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return; // a touch pad is a mouse
        touch(touchIdOf(event.fingerId), phase, {event.x, event.y});
    }

    void touch(int id, TouchPhase phase, Point share) {
        if (phase == TouchPhase::Began) resume(); // not every window manager gives the focus for a click
        const Point at = window.toContent(share);
        touches.push({id, phase, at.x, at.y});
    }

    // Space and the right button act as one: with Space held, pressing the right button emits
    // nothing, and neither does letting go of Space. Only releasing the last of the two emits
    // false.
    void holdSecondary(bool bySpace, bool byRightButton) {
        const bool wasHeld = isSpaceDown || isRightButtonDown;
        isSpaceDown = bySpace;
        isRightButtonDown = byRightButton;
        if (wasHeld != (bySpace || byRightButton)) desktop.onSecondaryButton.emit(!wasHeld);
    }

    // Every finger is lifted first, while the application still listens.
    void suspend() {
        if (std::exchange(isSuspended, true)) return;
        holdSecondary(false, false);
        touches.cancelAll();
        while (!touches.isEmpty()) deliverTouches();
        // Sent before the stream is looked at, so music that a listener pauses here stays paused
        // on resuming.
        system.onSystemEvent.emit(SystemEvent::ApplicationSuspend);
        holdsMusic = !audio.isStreamPaused(); // what the application paused is the application's to resume
        if (holdsMusic) audio.pauseStream();
    }

    void resume() {
        // Does nothing unless suspended, as every new touch calls it.
        if (!std::exchange(isSuspended, false)) return;
        if (holdsMusic) audio.resumeStream();
        system.onSystemEvent.emit(SystemEvent::ApplicationResume);
    }

    Desktop& desktop;
    Scheduler scheduler;
    AssetFolder assets;
    Display display;
    Dialogs dialogs;
    Window window;
    DesktopAudio audio;
    FileStorage storage;
    CurlHttp http;
    DesktopSystem system;
    Ads ads;
    Platform platform;
    LocalGameNetwork gameNetwork;
    std::function<void()> afterFirstFrame;
    int advances = 0;
    Handle reporting;

    FramePacer pacer;
    TouchQueue touches;
    bool isSuspended = false;
    bool holdsMusic = false;
    bool isSpaceDown = false;
    bool isRightButtonDown = false;
};

bool showErrorBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

// The signals are declared before `host_`, so they exist when Host takes its reference, and they
// outlive it.
Desktop::Desktop(Viewport viewport, const DesktopOptions& options)
    : host_(std::make_unique<Host>(*this, viewport, options)) {}

// Defined here, where Host is complete, as the unique_ptr needs to delete it.
Desktop::~Desktop() = default;

Platform& Desktop::platform() {
    return host_->platform;
}

void Desktop::run(const std::function<bool()>& isDone) {
    host_->run(isDone);
}

void Desktop::advance() {
    host_->advance();
}

Window& Desktop::window() {
    return host_->window;
}

void useGameHeap() {
#ifdef __GLIBC__
    // One heap, not one for each picture decoder, each of Mesa's threads and the mixer's. The C library settles how
    // many it may keep as the ninth thread asks for one, so this comes before any thread starts.
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace platform
