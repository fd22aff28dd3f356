// A real window on an X server, worked by xdotool. CTest runs this under Xvfb.

#include "platform/desktop/desktop.hpp"
#include "platform/files.hpp"
#include "platform/scheduler.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <deque>

namespace platform {
namespace {

constexpr int PATIENCE = 20 * Scheduler::FRAMES_PER_SECOND; // frames; only a failing run uses them up

// xdotool's commands act on the window, and the application is then to hear exactly the text.
struct Exchange {
    std::string commands;
    std::string heard;
};

// Waits for the window to exist; in the commands, %1 stands for the window found. The ASSERT
// leaves only this function, so onFrame looks at HasFailure() to end the run.
void xdotool(const std::string& commands) {
    ASSERT_EQ(std::system(("xdotool search --sync --name '^Under test$' " + commands + " >/dev/null").c_str()), 0);
}

TEST(Desktop, TurnsTheMouseTheKeysAndTheFocusIntoEvents) {
    // At first two pixels make one unit, so 200 100 is heard as 100 50. The moves of one command
    // are heard as a single one, at the last place. The move to 60 60 is in screen coordinates:
    // with the window at 100 100 it lies outside, at (60 - 100) / 2 = -20, and is still heard
    // while the button is down. The secondary hold lasts until both the mouse button and the space
    // key are up. After the resize, x is 130 - 100 = 30.
    std::deque<Exchange> script{
        {"windowmove %1 100 100 windowfocus --sync %1 mousemove --window %1 200 100 mousedown 1", "began 100 50;"},
        {"mousemove --window %1 220 110 mousemove --window %1 240 120 mousemove --window %1 300 200", "moved 150 100;"},
        {"mousedown 3 keydown --window 0 space mouseup 3", "hold;"},
        {"keyup --window 0 space", "let go;"},
        {"mousemove 60 60", "moved -20 -20;"},
        {"mouseup 1", "ended -20 -20;"},
        {"mousemove --window %1 10 10 key --window 0 Escape click 4 key --window 0 BackSpace", "escape;wheel 1;back;"},
        // Half the scale, between bars 100 pixels wide.
        {"windowsize --sync %1 680 320", ""},
        {"mousemove --window %1 130 40 mousedown 1", "began 30 40;"},
        {"search --maxdepth 0 --name '' windowfocus", "cancelled 30 40;suspend;resume;"},
        {"mouseup 1", ""},
    };

    const TemporaryFolder data;
    Desktop desktop({480, 320}, {.title = "Under test", .dataFolder = data.path()});
    Platform& platform = desktop.platform();
    std::string heard;
    std::vector<SystemEvent> life;
    int framesWaited = 0;

    const auto onTouch = [&](const TouchEvent& event) {
        constexpr const char* PHASES[] = {"began ", "moved ", "ended ", "cancelled "};
        heard += PHASES[static_cast<int>(event.phase)] + std::to_string(std::lround(event.x)) + ' ' +
                 std::to_string(std::lround(event.y)) + ';';
    };
    const auto onSystemEvent = [&](SystemEvent event) {
        life.push_back(event);
        if (event == SystemEvent::ApplicationResume) heard += "resume;";
        // Losing the focus suspends the application and stops its frames, and with them the
        // script. The listener therefore gives the focus back itself, and the resume is heard
        // within the same exchange.
        if (event != SystemEvent::ApplicationSuspend) return;
        heard += "suspend;";
        xdotool("windowfocus %1"); // no frame would come to do it
    };
    const auto onFrame = [&] {
        // The first frame of an exchange only sends the commands; the frames after it wait for
        // their effect.
        if (framesWaited++ == 0) return xdotool(script.front().commands);
        // Waits until as much text has come as is expected, and compares only then. Surplus text
        // fails the comparison too. An exchange that expects nothing is compared on its second
        // frame, which is how the release after the cancelled touch is shown to be silent.
        if (heard.size() < script.front().heard.size() && framesWaited < PATIENCE) return;
        EXPECT_EQ(std::exchange(heard, {}), script.front().heard) << "after " << script.front().commands;
        script.pop_front();
        framesWaited = 0;
        if (script.empty() || HasFailure()) platform.system.exit();
    };
    // The handles have to live until run() returns. Declared after desktop and the variables the
    // lambdas write to, they are destroyed before them.
    const Handle listeners[] = {
        platform.display.onTouch.listen(onTouch),
        platform.system.onSystemEvent.listen(onSystemEvent),
        platform.system.onKey.listen([&](KeyEvent& event) { heard.append(event.keyName).append(";"); }),
        desktop.onSecondaryButton.listen([&](bool isHeld) { heard += isHeld ? "hold;" : "let go;"; }),
        desktop.onEscape.listen([&] { heard += "escape;"; }),
        desktop.onWheel.listen([&](double notches) { heard += "wheel " + std::to_string(std::lround(notches)) + ';'; }),
        platform.scheduler.enterFrame.listen(onFrame),
    };
    desktop.run();

    using enum SystemEvent;
    EXPECT_THAT(life, testing::ElementsAre(ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit));
}

} // namespace
} // namespace platform
