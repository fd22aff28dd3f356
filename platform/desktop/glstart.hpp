// Opening an OpenGL window and its renderer, once for the rest of the process where that is slow.
#pragma once

#include "platform/desktop/window.hpp"

#include <stdexcept>
#include <string>

namespace platform {

// With SDL's last error in brackets.
[[nodiscard]] std::runtime_error sdlFailure(const std::string& what);

// Of the visible area at two pixels a unit, resizable. Throws std::runtime_error, with words for the player, when there
// is no display or no OpenGL.
[[nodiscard]] SDL_Window* openGlWindow(Box visible, const WindowOptions& options);
[[nodiscard]] SDL_Renderer* openGlRenderer(SDL_Window& window, bool isOffscreen);

// Draws with every blend and both filters, unseen, and waits for it. A driver compiles its code for each at first use,
// which would otherwise be in the middle of play; and it lets go of a destroyed texture only once it has drawn with
// another.
void rehearse(SDL_Renderer& renderer);

} // namespace platform
