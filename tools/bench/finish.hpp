// Makes OpenGL's work count in a measurement.
#pragma once

#include <SDL.h>

namespace bench {

// Offscreen, presenting returns before the frame is drawn.
inline void finishDrawing() {
    static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    finish();
}

} // namespace bench
