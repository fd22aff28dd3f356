// The command line and the optional settings file.
#pragma once

#include "platform/device.hpp"

#include <map>
#include <span>
#include <stdexcept>

namespace platform {

// A name that the settings file may hold.
struct KnownSetting {
    std::string_view name;
    std::string_view meaning; // for the help text
};

using Settings = std::map<std::string, std::string, std::less<>>;

struct Options {
    bool wantsHelp = false; // when true, nothing else was read
    Device device = Device::Desktop;
    std::string dataFolder; // made when it can be; when it cannot, nothing is saved
    Settings settings;      // `--server` is the setting "server", and wins over the file
};

// Its text is one line that says what is wrong.
struct OptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Under XDG_DATA_HOME, or else under ~/.local/share. Empty when there is no home.
[[nodiscard]] std::string userDataFolder(std::string_view application);

// `arguments` comes without the program's name. Throws OptionError.
[[nodiscard]] Options readOptions(std::span<const char* const> arguments, std::span<const KnownSetting> known,
                                  std::string defaultDataFolder);

[[nodiscard]] std::string helpText(std::string_view program, std::span<const KnownSetting> known,
                                   std::string_view defaultDataFolder);

} // namespace platform
