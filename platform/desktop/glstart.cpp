#include "platform/desktop/glstart.hpp"

#include "platform/desktop/softrasteriser.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

constexpr int FIRST_SCALE = 2;

// A setting of the environment for what the game does itself, unless the player has made it: the programs that the
// game opens keep the player's.
class OwnSetting {
public:
    OwnSetting(const char* name, const char* value)
        : name_(name), isSet_(!std::getenv(name) && setenv(name, value, 1) == 0) {}
    OwnSetting(const OwnSetting&) = delete;
    OwnSetting& operator=(const OwnSetting&) = delete;
    ~OwnSetting() {
        if (isSet_) unsetenv(name_);
    }

private:
    const char* name_;
    bool isSet_;
};

// For the rest of the process: a driver is slow to load, and Mesa's leaks whatever it holds when it is unloaded.
void startVideo(bool isOffscreen) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody would read the quit event
    }
    {
        // Nothing here takes text, so an input method would compose nothing; yet Xlib reads the locale's whole table
        // of compose sequences as SDL opens one.
        const OwnSetting composeTable("XCOMPOSEFILE", "/dev/null");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlFailure("cannot reach a display");
    }
    // Without a display server SDL goes offscreen by itself, and the game would run unseen.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("cannot reach a display (neither X11 nor Wayland answers)");
    }
    const OwnSetting threads("LP_NUM_THREADS", RASTERISER_THREADS);
    if (SDL_GL_LoadLibrary(nullptr) != 0) throw sdlFailure("cannot load OpenGL");
}

} // namespace

std::runtime_error sdlFailure(const std::string& what) {
    return std::runtime_error(what + " (" + SDL_GetError() + ")");
}

SDL_Window* openGlWindow(Box visible, const WindowOptions& options) {
    startVideo(options.isOffscreen);
    // Nothing here needs a depth buffer, and Mesa's software OpenGL takes its fast path only without one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // As the renderer will ask for them: it would otherwise close the window and open another.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    const auto width = static_cast<int>(std::lround(visible.width() * FIRST_SCALE));
    const auto height = static_cast<int>(std::lround(visible.height() * FIRST_SCALE));
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw sdlFailure("cannot open an OpenGL window");
    SDL_SetWindowMinimumSize(window, width / 4, height / 4);
    return window;
}

SDL_Renderer* openGlRenderer(SDL_Window& window, bool isOffscreen) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, isOffscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw sdlFailure("cannot draw in the window");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        SDL_DestroyRenderer(renderer);
        throw std::runtime_error("OpenGL is needed, but SDL offers only its software renderer, which blends wrongly; "
                                 "install Mesa or a graphics driver, and leave SDL_RENDER_DRIVER unset");
    }
    return renderer;
}

void rehearse(SDL_Renderer& renderer) {
    constexpr int SIDE = 3; // like a page's, no power of two
    constexpr Vertex TRIANGLE[] = {{.x = 0, .y = 0}, {.x = 2, .y = 0}, {.x = 0, .y = 2}};
    // Each keeps its filter: changing one after it has been drawn would need the care that `Window::filter` takes.
    const TexturePtr filtered = createBitmapTexture(renderer, SIDE, SIDE);
    const TexturePtr sharp = createBitmapTexture(renderer, SIDE, SIDE);
    SDL_SetTextureScaleMode(filtered.get(), SDL_ScaleModeLinear);
    SDL_SetTextureScaleMode(sharp.get(), SDL_ScaleModeNearest);
    for (const Paint::Blend blend : {Paint::Blend::Over, Paint::Blend::Multiply, Paint::Blend::Replace}) {
        drawTriangles(renderer, TRIANGLE, nullptr, blend);
        drawTriangles(renderer, TRIANGLE, filtered.get(), blend);
        drawTriangles(renderer, TRIANGLE, sharp.get(), blend);
    }
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(&renderer, &corner, BITMAP_FORMAT, &pixel, sizeof pixel);
}

} // namespace platform
