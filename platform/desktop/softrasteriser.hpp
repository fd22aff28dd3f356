// Drawing in the ways that Mesa's software rasteriser draws fastest, which change no pixel under any other driver.
#pragma once

#include "platform/batcher.hpp"
#include "platform/desktop/bitmap.hpp"
#include "platform/desktop/sdl.hpp"

#include <span>
#include <vector>

namespace platform {

// Mesa's software rasteriser settles how many threads it keeps as OpenGL loads, one for each processor unless told.
// Past twelve, a frame here takes no less time, and the threads take more of the processor (docs/performance.md).
inline constexpr const char* RASTERISER_THREADS = "12";

// In one draw call of their own.
void drawTriangles(SDL_Renderer& renderer, std::span<const Vertex> vertices, SDL_Texture* texture, Paint::Blend blend);

// Draws the quads of a batch in as few calls as the rasteriser's fast path allows. Keeps its memory from call to call.
class QuadRuns {
public:
    // `vertices` as the batcher lays them out, within `clip`, a box of whole pixels of a window of `size`.
    void draw(SDL_Renderer& renderer, std::span<const Vertex> vertices, Box clip, PixelSize size, SDL_Texture* texture,
              Paint::Blend blend);

private:
    std::vector<Vertex> run_; // of the quads that are drawn at once
};

} // namespace platform
