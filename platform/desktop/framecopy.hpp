// What was last submitted, kept in a texture so that a small change is drawn alone and the rest copied.
#pragma once

#include "platform/desktop/bitmap.hpp"
#include "platform/desktop/sdl.hpp"

#include <optional>

namespace platform {

// A frame that differs from the last in a small part draws that part alone, into a copy of the last, and then copies
// that whole, unblended and unfiltered, which a software renderer does in half the time of a full frame of layers.
class FrameCopy {
public:
    explicit FrameCopy(SDL_Renderer& renderer) : renderer_(renderer) {}

    // Before a frame of `size` whose pixels differ from the last within `changed`: the box to draw into the copy, which
    // is then the target, and may be empty; else nothing, and the frame is to be drawn whole into the window.
    [[nodiscard]] std::optional<Box> begin(PixelSize size, Box changed);
    // After what `begin` asked for is drawn: shows the copy in the window.
    void end();
    // It no longer holds the last frame.
    void invalidate() { isCurrent_ = false; }

private:
    [[nodiscard]] bool fits(PixelSize size) const;

    SDL_Renderer& renderer_;
    TexturePtr copy_;
    bool isCurrent_ = false;
};

} // namespace platform
