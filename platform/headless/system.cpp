/*
 * Notes addresses and console lines in lists, and measures real processor time, not the virtual
 * clock.
 */
#include "platform/headless/system.hpp"

#include "platform/http.hpp"

#include <ctime>
#include <iostream>

namespace platform {

void HeadlessSystem::openUrl(std::string_view url) {
    if (isWebAddress(url)) openedUrls.emplace_back(url);
}

void HeadlessSystem::print(std::string_view line) {
    if (echoesConsole) {
        std::cerr << line << '\n';
    } else {
        console.emplace_back(line);
    }
}

std::string HeadlessSystem::temporaryDirectory() {
    // Made at the first call and kept, so later calls return the same path.
    if (!temporary_) temporary_.emplace();
    return temporary_->path();
}

double HeadlessSystem::processorSeconds() const {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace platform
