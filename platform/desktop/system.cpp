/*
 * Answers for the process on Linux: web addresses go to the desktop's opener, messages to standard
 * error, and time and memory are measured afresh at each call.
 */
#include "platform/desktop/system.hpp"

#include "platform/http.hpp"

#include <SDL_misc.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iostream>

namespace platform {

void DesktopSystem::openUrl(std::string_view url) {
    // SDL hands the address to the desktop's opener as one argument, with no shell between.
    if (!isWebAddress(url) || SDL_OpenURL(std::string(url).c_str()) != 0) print("cannot open the web browser");
}

void DesktopSystem::print(std::string_view line) {
    std::cerr << line << '\n';
}

std::string DesktopSystem::temporaryDirectory() {
    if (!temporary_) temporary_.emplace();
    return temporary_->path();
}

double DesktopSystem::processorSeconds() const {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

std::size_t DesktopSystem::memoryUsed() const {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    // The second number is resident memory in pages: 2,000 pages of 4,096 bytes make 8,192,000. If
    // the file cannot be read, both stay 0, and so does the result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace platform
