// Work for SDL on another thread.
#pragma once

#include <SDL_thread.h>

#include <future>

namespace platform {

template <class Work>
[[nodiscard]] auto inBackground(Work work) {
    return std::async(std::launch::async, [work = std::move(work)] {
        auto result = work();
        SDL_TLSCleanup(); // SDL frees its error text only for threads that it made
        return result;
    });
}

} // namespace platform
