// A frame drawn in parts over the last, in a real window on an X server. CTest runs this under Xvfb.

#include "platform/desktop/desktop.hpp"
#include "platform/desktop/window.hpp"
#include "platform/files.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

// Last: Xlib's macros and type names would reach into the platform's.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

constexpr const char* TITLE = "Drawn in parts";

// What the X server shows in the window, as the window's own capture gives it.
std::vector<std::uint32_t> shownPixels(PixelSize size) {
    const std::unique_ptr<FILE, int (*)(FILE*)> search(
        popen((std::string("xdotool search --sync --onlyvisible --name '^") + TITLE + "$'").c_str(), "r"), pclose);
    unsigned long id = 0;
    if (!search || std::fscanf(search.get(), "%lu", &id) != 1) return {};
    const std::unique_ptr<::Display, int (*)(::Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return {};
    const auto destroy = [](XImage* image) { XDestroyImage(image); }; // a macro
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display.get(), id, 0, 0, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height),
                  AllPlanes, ZPixmap),
        destroy);
    if (!image) return {};
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) pixels.push_back(0xFF000000 | (XGetPixel(image.get(), x, y) & 0xFFFFFF));
    }
    return pixels;
}

void waitForTheServer() {
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // it takes the shown pixels on another connection
}

TEST(Window, ChangesDrawnOverTheLastFrameShowAsAWholeFrameWould) {
    const TemporaryFolder data;
    Desktop desktop({480, 320}, {.title = TITLE, .dataFolder = data.path()});
    Group& stage = desktop.platform().display.stage;
    stage.add<Rect>(Box{0, 0, 480, 320}, Color{20, 40, 90});
    Rect& near = stage.add<Rect>(Box{40, 40, 60, 60}, Color{255, 200, 0, 160});
    Rect& far = stage.add<Rect>(Box{400, 260, 420, 280}, Color{0, 255, 120, 160});
    Rect& hidden = stage.add<Rect>(Box{200, 100, 210, 110}, Color{255, 0, 0});
    stage.add<Rect>(Box{180, 80, 260, 140}, Color{200, 200, 200}); // covers the one before
    Window& window = desktop.window();
    ASSERT_FALSE(shownPixels({1, 1}).empty()) << "the window is not on the server";
    window.draw();
    window.present();

    near.x = 43.5;
    far.y = 257.75;
    hidden.x = 205;
    window.build();
    const std::vector<Box> areas = window.drawList().changedAreas();
    ASSERT_EQ(areas.size(), 2U) << "apart, and nothing for what is covered";
    EXPECT_TRUE(areas[0].contains({2 * 40, 2 * 40}) && areas[0].contains({2 * 63.5, 2 * 60}));
    EXPECT_TRUE(areas[1].contains({2 * 400, 2 * 257.75}) && areas[1].contains({2 * 420, 2 * 280}));
    EXPECT_LT(areas[0].width() * areas[0].height() + areas[1].width() * areas[1].height(), 0.05 * 960 * 640);
    window.submit();
    window.present();
    waitForTheServer();
    const PixelSize size{960, 640};
    const std::vector<std::uint32_t> shown = shownPixels(size);
    const Bitmap drawn = window.capture();

    window.invalidate();
    window.draw();
    const Bitmap whole = window.capture();
    ASSERT_EQ(whole.width, size.width);
    EXPECT_TRUE(drawn.pixels == whole.pixels) << "the back buffer";
    EXPECT_TRUE(shown == whole.pixels) << "the window";
    window.present();
    waitForTheServer();
    EXPECT_TRUE(shownPixels(size) == whole.pixels) << "the window, drawn whole";
}

} // namespace
} // namespace platform
