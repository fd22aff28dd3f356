// What is decided before the application starts: the build's options and the settings file.
#pragma once

#include "lib/util/log.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ombrax {

struct Setup {
    bool isTrial = false;
    bool isDebugMode = false;
    LogLevel logThreshold = LogLevel::None;
    std::map<std::string, std::string, std::less<>> settings; // addresses, keys and identifiers by name

    [[nodiscard]] std::string setting(std::string_view name, std::string_view fallback = {}) const {
        const auto found = settings.find(name);
        return std::string(found == settings.end() ? fallback : std::string_view(found->second));
    }

    // The scheme and host of the replay server.
    [[nodiscard]] std::string serverHost() const {
        const std::string server = setting("server", "http://127.0.0.1");
        const std::size_t slashes = server.find("//");
        return server.substr(0, server.find('/', slashes == std::string::npos ? 0 : slashes + 2));
    }
};

} // namespace ombrax
