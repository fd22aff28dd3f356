// Loaded ahead of everything, it makes the libraries that the game opens late look missing, as on a system without
// them.
#include <dlfcn.h>

#include <array>
#include <string_view>

extern "C" void* dlopen(const char* file, int flags) {
    constexpr std::array<std::string_view, 4> HIDDEN = {"libcurl", "libSDL2_mixer", "libSDL2_image", "libSDL2_ttf"};
    using Open = void* (*)(const char*, int);
    static const auto open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    for (const std::string_view name : HIDDEN) {
        if (file && std::string_view(file).find(name) != std::string_view::npos) return nullptr;
    }
    return open(file, flags);
}
