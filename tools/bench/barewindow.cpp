// The yardstick for launch time and memory: an SDL2 OpenGL window that shows one black frame. Given any argument it
// also draws a rectangle, which shows what the driver takes for its shader compiler.

#include "tools/bench/finish.hpp"
#include "tools/bench/measure.hpp"

int main(int argc, char** /*argv*/) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 960, 640, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    if (argc > 1) SDL_RenderFillRect(renderer, nullptr);
    SDL_RenderPresent(renderer);
    bench::finishDrawing();
    bench::report("firstFrameAt", bench::now());
    bench::report("peakMemory", bench::peakMebibytes());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
