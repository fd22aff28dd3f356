// Where the window system can show a part of the back buffer and leave the rest as it was, each frame is drawn over
// the last, and only its changes are drawn and shown.
#pragma once

#include "platform/geometry.hpp"

#include <memory>
#include <span>
#include <vector>

namespace platform {

// GLX_MESA_copy_sub_buffer shows a box of the back buffer and leaves that buffer as it is, where swapping leaves it
// undefined. It is used only with Mesa's software rasteriser (GLX_MESA_query_renderer), for which every pixel drawn
// costs the processor, and which has no vertical blank to wait for.
class PartShown {
public:
    // Of the current OpenGL context. Null where it cannot be had.
    [[nodiscard]] static std::unique_ptr<PartShown> find();

    // The areas in which a frame that has been built differs from the last built, as its draw list gives them.
    void add(std::span<const Box> changedAreas);
    // Where to draw the frame over the back buffer, in a window of `whole`: each area that has changed, or the whole
    // when the back buffer does not hold the last frame. `changed` bounds them all. What is drawn is shown at the next
    // `show`.
    [[nodiscard]] std::span<const Box> toDraw(Box changed, Box whole);
    // The back buffer no longer holds the last frame; on a new size, nor can what was drawn in it be shown.
    void invalidate() { isBackCurrent_ = false; }
    void resize();
    // Shows what was drawn since the last time, in pixels from the top left of a window of that height.
    void show(int height);

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    PartShown(void* display, unsigned long drawable, CopySubBuffer copy)
        : display_(display), drawable_(drawable), copy_(copy) {}

    void* display_;
    unsigned long drawable_;
    CopySubBuffer copy_;
    bool isBackCurrent_ = false; // it holds the last frame submitted
    std::vector<Box> changedAreas_;
    std::vector<Box> drawn_;  // by the last submit
    std::vector<Box> toShow_; // drawn since the last show
};

} // namespace platform
