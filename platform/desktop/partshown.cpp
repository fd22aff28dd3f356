/*
 * Works out which parts of an X11 window to redraw, and shows them by copying rectangles from the
 * back buffer to the front through GLX. find gives an object only when Mesa draws in software and
 * has the extensions needed. add gathers changes, toDraw turns them into areas to draw and
 * remembers them, and show copies those to the window; after resize, the next toDraw asks for the
 * whole.
 */
#include "platform/desktop/partshown.hpp"

#include "platform/batcher.hpp"
#include "platform/transform.hpp"

#include <SDL.h>

#include <string>
#include <string_view>

namespace platform {

std::unique_ptr<PartShown> PartShown::find() {
    if (SDL_GetCurrentVideoDriver() != std::string_view("x11")) return nullptr;
    const auto function = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto currentContext = reinterpret_cast<void* (*)()>(function("glXGetCurrentContext"));
    const auto currentDisplay = reinterpret_cast<void* (*)()>(function("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(function("glXGetCurrentDrawable"));
    const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(function("glXQueryContext"));
    const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(function("glXQueryExtensionsString"));
    const auto queryRenderer =
        reinterpret_cast<int (*)(int, unsigned*)>(function("glXQueryCurrentRendererIntegerMESA"));
    const auto copy = reinterpret_cast<CopySubBuffer>(function("glXCopySubBufferMESA"));
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !extensions || !queryRenderer ||
        !copy) {
        return nullptr;
    }
    void* const context = currentContext();
    void* const display = currentDisplay();
    constexpr int GLX_SCREEN = 0x800C;
    int screen = 0;
    // glXQueryContext returns 0 on success.
    if (!context || !display || queryContext(display, context, GLX_SCREEN, &screen) != 0) return nullptr;
    const char* const named = extensions(display, screen);
    const std::string list = ' ' + std::string(named ? named : "") + ' ';
    // The spaces on both sides keep a name from matching the beginning of a longer one.
    const auto has = [&](std::string_view name) { return list.find(' ' + std::string(name) + ' ') != list.npos; };
    if (!has("GLX_MESA_copy_sub_buffer") || !has("GLX_MESA_query_renderer")) return nullptr;
    constexpr int GLX_RENDERER_ACCELERATED_MESA = 0x8186;
    // Begins as 1, so that an answer left unwritten counts as accelerated and is refused.
    unsigned isAccelerated = 1;
    if (!queryRenderer(GLX_RENDERER_ACCELERATED_MESA, &isAccelerated) || isAccelerated != 0) return nullptr;
    return std::unique_ptr<PartShown>(new PartShown(display, currentDrawable(), copy));
}

void PartShown::add(std::span<const Box> changedAreas) {
    changedAreas_.insert(changedAreas_.end(), changedAreas.begin(), changedAreas.end());
}

std::span<const Box> PartShown::toDraw(Box changed, Box whole) {
    // A stale back buffer needs everything redrawn; with too many areas, the one box changed
    // stands for them.
    if (!isBackCurrent_ || changedAreas_.size() > Batcher::MOST_AREAS) {
        changedAreas_.assign(1, isBackCurrent_ ? changed : whole);
    }
    drawn_.clear();
    for (const Box& area : changedAreas_) {
        const Box drawn = intersect(area, whole);
        if (hasArea(drawn)) drawn_.push_back(drawn);
    }
    toShow_.insert(toShow_.end(), drawn_.begin(), drawn_.end());
    // Drawn without being shown, as a capture does: what is shown at last is the same.
    if (toShow_.size() > Batcher::MOST_AREAS) toShow_.assign(1, whole);
    isBackCurrent_ = true;
    changedAreas_.clear();
    // A view of drawn_, so it holds until the next call.
    return drawn_;
}

void PartShown::resize() {
    isBackCurrent_ = false;
    // The boxes still waiting to be shown belong to the old size.
    toShow_.clear();
}

void PartShown::show(int height) {
    for (const Box& box : toShow_) {
        const auto left = static_cast<int>(box.l);
        const auto top = static_cast<int>(box.t);
        // OpenGL counts rows from the bottom: at height 100, a box from 10 to 30 is copied from
        // row 70, 20 rows high.
        copy_(display_, drawable_, left, height - static_cast<int>(box.b), static_cast<int>(box.r) - left,
              static_cast<int>(box.b) - top);
    }
    toShow_.clear();
}

} // namespace platform
