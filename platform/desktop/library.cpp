#include "platform/desktop/library.hpp"

#include <dlfcn.h>

namespace platform {

void* openLibrary(const char* file) {
    return dlopen(file, RTLD_NOW | RTLD_LOCAL);
}

void* symbolOf(void* library, const char* name) {
    return dlsym(library, name);
}

} // namespace platform
