#include "platform/desktop/library.hpp"

#include <dlfcn.h>

namespace platform {

void* openLibrary(const char* file) {
    return dlopen(file, RTLD_NOW | RTLD_LOCAL);
}

void* symbolOf(void* library, const char* name) {
    return dlsym(library, name);
}

std::string libraryError(const char* file) {
    const char* error = dlerror();
    return error ? error : std::string(file) + ": cannot be opened";
}

} // namespace platform
