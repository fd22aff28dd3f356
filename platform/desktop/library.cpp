/*
 * Wraps the dynamic linker's calls, and the line printed when they fail, for the templates that
 * bind libraries late.
 */
#include "platform/desktop/library.hpp"

#include <dlfcn.h>

#include <iostream>

namespace platform {

void* openLibrary(const char* file) {
    return dlopen(file, RTLD_NOW | RTLD_LOCAL);
}

void* symbolOf(void* library, const char* name) {
    return dlsym(library, name);
}

std::string libraryError(const char* file) {
    // Asked once, since dlerror clears the error it returns.
    const char* error = dlerror();
    return error ? error : std::string(file) + ": cannot be opened";
}

void sayMissing(const char* missing, const std::string& why) {
    std::cerr << missing << ": " << why << '\n';
}

} // namespace platform
