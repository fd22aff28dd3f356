// A window with an OpenGL renderer, and the display list drawn into it.
#pragma once

#include "platform/desktop/framecopy.hpp"
#include "platform/desktop/partshown.hpp"
#include "platform/desktop/softrasteriser.hpp"
#include "platform/desktop/texturepages.hpp"
#include "platform/handle.hpp"

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct WindowOptions {
    std::string title;
    std::string iconFile;       // shown from the frame after the first
    bool isOffscreen = false;   // the same pixels, without a display server
    bool isDrawnInParts = true; // over the last frame, where the window system allows; else whole, and swapped
};

// The display's visible area is scaled to fit, between black bars. It starts at two pixels a unit.
class Window {
public:
    // Decodes what the assets keep ready, now and whenever that changes.
    // Throws std::runtime_error, with words for the player, when there is no display or no OpenGL.
    Window(const Display& display, AssetFolder& assets, const WindowOptions& options);
    ~Window();

    // The two halves of drawing a frame: the display list into batches, and the batches to OpenGL.
    void build();
    void submit();
    void draw() { build(), submit(); }
    // Whether submitting the last build would draw other pixels than were last submitted.
    [[nodiscard]] bool isStale() const { return isStale_; }
    // For when the window's pixels were lost, or are to be drawn again for any other reason.
    void invalidate();

    void present();
    // What was drawn and not yet presented.
    [[nodiscard]] Bitmap capture() const;

    // From shares of the window's width and height.
    [[nodiscard]] Point toContent(Point share) const;
    // In the coordinates of the mouse, which on a dense display are coarser than pixels.
    [[nodiscard]] PixelSize size() const;
    // In hertz; 0 when unknown.
    [[nodiscard]] int refreshRate() const;

    [[nodiscard]] const DrawList& drawList() const { return drawList_; }
    [[nodiscard]] TexturePages& textures() { return textures_; }

private:
    [[nodiscard]] PixelSize pixelSize() const;
    // The pixels that the visible area fills.
    [[nodiscard]] Box target() const;
    [[nodiscard]] Density density() const;
    void reloadTextures();
    void filter(int page, SDL_ScaleMode mode);
    // Draws the batches within `area`, a box of whole pixels, over what the target holds.
    void drawBatches(Box area);
    bool fitBuffers(PixelSize size); // whether the size changed
    void submitChanges();

    const Display& display_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    TexturePages textures_;
    Density density_;                                // of the textures
    std::future<TexturePages::Prepared> preparing_;  // for another density
    std::optional<TexturePages::Prepared> prepared_; // and being uploaded
    PixelSize builtSize_;
    std::chrono::steady_clock::time_point sizeChangedAt_;
    Handle keepingReady_;
    DrawList drawList_;
    bool isStale_ = true;
    std::string iconFile_; // until it is shown
    bool isPresented_ = false;
    Box changed_; // since the last submit
    QuadRuns quadRuns_;
    FrameCopy copy_;
    std::unique_ptr<PartShown> partShown_; // where the window system allows it
    PixelSize backSize_;                   // as it was last drawn, in either way
};

} // namespace platform
