// Frames in a real window on an X server: drawn in parts over the last, or whole and swapped, and the threads that
// draw them. CTest runs this under Xvfb, where Mesa's software rasteriser draws.

#include "platform/desktop/desktop.hpp"
#include "platform/desktop/window.hpp"
#include "platform/files.hpp"

#include <gmock/gmock.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// Last: Xlib's macros and type names would reach into the platform's.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

constexpr const char* TITLE = "Drawn in parts";

// The window as the X server shows it, from a connection of its own.
class Shown {
public:
    Shown() {
        const std::unique_ptr<FILE, int (*)(FILE*)> search(
            popen((std::string("xdotool search --sync --onlyvisible --name '^") + TITLE + "$'").c_str(), "r"), pclose);
        if (!search || std::fscanf(search.get(), "%lu", &window_) != 1) window_ = 0;
    }
    [[nodiscard]] bool isFound() const { return display_ && window_ != 0; }

    // As the window's own capture gives them.
    [[nodiscard]] std::vector<std::uint32_t> pixels(PixelSize size) const {
        const auto destroy = [](XImage* image) { XDestroyImage(image); }; // a macro
        const std::unique_ptr<XImage, decltype(destroy)> image(
            XGetImage(display_.get(), window_, 0, 0, static_cast<unsigned>(size.width),
                      static_cast<unsigned>(size.height), AllPlanes, ZPixmap),
            destroy);
        std::vector<std::uint32_t> pixels;
        if (!image) return pixels;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x)
                pixels.push_back(0xFF000000 | (XGetPixel(image.get(), x, y) & 0xFFFFFF));
        }
        return pixels;
    }

    // Drawn by another client: only what the game shows again hides it.
    void mark(int left, int top, int side) const {
        const GC context = XCreateGC(display_.get(), window_, 0, nullptr);
        XSetForeground(display_.get(), context, 0xFF00FF);
        XFillRectangle(display_.get(), window_, context, left, top, static_cast<unsigned>(side),
                       static_cast<unsigned>(side));
        XFreeGC(display_.get(), context);
        XSync(display_.get(), False);
    }

    // Until the game's window has taken the size, for a second at most.
    void resize(const Window& window, PixelSize size) const {
        XResizeWindow(display_.get(), window_, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
        XSync(display_.get(), False);
        for (int wait = 0; wait < 100 && window.size() != size; ++wait) SDL_Delay(10), SDL_PumpEvents();
    }

private:
    std::unique_ptr<::Display, int (*)(::Display*)> display_{XOpenDisplay(nullptr), XCloseDisplay};
    unsigned long window_ = 0;
};

std::vector<std::uint32_t> without(std::vector<std::uint32_t> pixels, int width, Box box) {
    for (auto y = static_cast<int>(box.t); y < static_cast<int>(box.b); ++y) {
        for (auto x = static_cast<int>(box.l); x < static_cast<int>(box.r); ++x) pixels[y * width + x] = 0;
    }
    return pixels;
}

// The buffers follow the window's size, larger and smaller, from the first frame drawn at the new size.
void expectShownInPlaceAsItsSizeChanges(Desktop& desktop, const Shown& shown) {
    Window& window = desktop.window();
    for (const PixelSize size : {PixelSize{1000, 700}, PixelSize{700, 500}}) {
        shown.resize(window, size);
        ASSERT_EQ(window.size(), size);
        window.invalidate();
        window.draw();
        window.present();
        const Bitmap resized = window.capture();
        EXPECT_TRUE(shown.pixels(size) == resized.pixels) << size.width << " x " << size.height;
    }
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
    const Shown shown;
    ASSERT_TRUE(shown.isFound());
    window.draw();
    window.present();
    constexpr PixelSize SIZE{960, 640};
    const Box marked{600, 30, 620, 50}; // in pixels, where nothing changes
    shown.mark(static_cast<int>(marked.l), static_cast<int>(marked.t), static_cast<int>(marked.width()));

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
    const std::vector<std::uint32_t> inParts = shown.pixels(SIZE);
    const Bitmap drawn = window.capture();

    window.invalidate();
    window.draw();
    const Bitmap whole = window.capture();
    ASSERT_EQ(whole.width, SIZE.width);
    EXPECT_TRUE(drawn.pixels == whole.pixels) << "the back buffer";
    EXPECT_EQ(inParts[40 * SIZE.width + 610], 0xFFFF00FFU) << "the rest of the window is not shown again";
    EXPECT_TRUE(without(inParts, SIZE.width, marked) == without(whole.pixels, SIZE.width, marked)) << "the window";
    window.present();
    EXPECT_TRUE(shown.pixels(SIZE) == whole.pixels) << "the window, drawn whole";

    expectShownInPlaceAsItsSizeChanges(desktop, shown);
}

TEST(Window, AFrameDrawnWholeIsShownInPlaceAsItsSizeChanges) {
    const TemporaryFolder data;
    Desktop desktop({480, 320}, {.title = TITLE, .dataFolder = data.path(), .isDrawnInParts = false});
    Group& stage = desktop.platform().display.stage;
    stage.add<Rect>(Box{0, 0, 480, 320}, Color{20, 40, 90});
    stage.add<Rect>(Box{40, 40, 60, 60}, Color{255, 200, 0, 160});
    stage.add<Rect>(Box{400, 260, 420, 280}, Color{0, 255, 120});
    const Shown shown;
    ASSERT_TRUE(shown.isFound());
    desktop.window().draw();
    desktop.window().present();
    expectShownInPlaceAsItsSizeChanges(desktop, shown);
}

// Mesa fits its buffers to a window of a new size only after a swap, and the first draw after it can be lost: a frame
// drawn at the new size must show as that frame drawn again would.
TEST(Window, TheFirstFrameAtANewSizeIsWhole) {
    const TemporaryFolder data;
    Desktop desktop({480, 320}, {.title = TITLE, .dataFolder = data.path()});
    Group& stage = desktop.platform().display.stage;
    stage.add<Rect>(Box{0, 0, 480, 320}, Color{20, 40, 90});
    stage.add<Rect>(Box{400, 260, 420, 280}, Color{0, 255, 120});
    const Shown shown;
    ASSERT_TRUE(shown.isFound());
    Window& window = desktop.window();
    window.draw();
    window.present();
    for (const PixelSize size : {PixelSize{1050, 700}, PixelSize{720, 480}, PixelSize{960, 640}}) {
        shown.resize(window, size);
        ASSERT_EQ(window.size(), size);
        window.draw();
        window.present();
        const std::vector<std::uint32_t> first = shown.pixels(size);
        window.invalidate();
        window.draw();
        EXPECT_TRUE(first == window.capture().pixels) << size.width << " x " << size.height;
    }
}

// While the size changes, as it does in steps while an edge of the window is dragged, frames are drawn at once from the
// pictures at hand; they are decoded for the new density once the size has held, while frames go on being drawn from
// the old ones, and a later frame takes them up.
TEST(Window, PicturesAreDecodedForANewDensityOnceTheSizeHolds) {
    const TemporaryFolder data;
    Desktop desktop({480, 320}, {.title = TITLE, .dataFolder = data.path()});
    Platform& platform = desktop.platform();
    constexpr std::string_view BUTTON[] = {"asset_ui/button_achievements"};
    platform.assets.keepReady(BUTTON);
    platform.display.stage.add<Image>(platform.assets.picture("asset_ui/button_achievements.png"));
    const Shown shown;
    ASSERT_TRUE(shown.isFound());
    Window& window = desktop.window();
    window.draw();
    window.present();
    const std::size_t atFirst = window.textures().bytesUsed();
    constexpr PixelSize SPARSER{450, 300}; // under a pixel a unit
    shown.resize(window, SPARSER);
    ASSERT_EQ(window.size(), SPARSER);
    window.draw();
    window.present();
    EXPECT_EQ(window.textures().bytesUsed(), atFirst) << "the first frame at the new size";
    SDL_Delay(1100);
    window.draw();
    EXPECT_EQ(window.textures().bytesUsed(), atFirst) << "the frame that starts decoding them";
    for (int wait = 0; wait < 500 && window.textures().bytesUsed() == atFirst; ++wait) SDL_Delay(10), window.draw();
    EXPECT_LT(window.textures().bytesUsed(), atFirst) << "once they are decoded";
}

// Those of this process that Mesa's software rasteriser names after itself.
int rasteriserThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.starts_with("llvmpipe")) ++count;
    }
    return count;
}

TEST(Window, MesasRasteriserKeepsAtMostTwelveThreadsAndThePlayersEnvironmentStays) {
    if (std::getenv("LP_NUM_THREADS")) GTEST_SKIP() << "the player's count stands";
    const TemporaryFolder data;
    Desktop desktop({480, 320}, {.title = TITLE, .dataFolder = data.path()});
    desktop.window().draw();
    desktop.window().present();
    if (rasteriserThreads() == 0) GTEST_SKIP() << "not drawn by Mesa's software rasteriser on several threads";
    EXPECT_LE(rasteriserThreads(), 12);
    EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr);
}

} // namespace
} // namespace platform
