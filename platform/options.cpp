/*
 * Turns the command line and an optional JSON settings file into one set of options, and writes
 * the help. The arguments are read first, since they choose the data folder and the settings file;
 * the file is read next, and a server given as an argument then replaces the file's. Whichever
 * server remains has its address checked. Faults found here are thrown as `OptionError`. The table
 * of known settings serves both the check of the file's names and the help.
 */
#include "platform/options.hpp"

#include "platform/ascii.hpp"
#include "platform/files.hpp"
#include "platform/http.hpp"
#include "platform/jsonread.hpp"
#include "platform/jsontext.hpp"

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <sstream>

namespace platform {
namespace {

constexpr std::string_view SETTINGS_FILE = "settings.json";
// 1 << 20 is 1,048,576 bytes; the message in `readSettings` says a megabyte and has to change with
// it.
constexpr JsonBounds SETTINGS_BOUNDS{.maxBytes = std::size_t{1} << 20, .maxValues = 10'000};

// Quoted and escaped, so that a message stays one line.
std::string shown(std::string_view text) {
    return jsonText(nlohmann::json(text));
}

Device deviceNamed(std::string_view name) {
    if (name == "desktop") return Device::Desktop;
    if (name == "ios") return Device::Ios;
    if (name == "android") return Device::Android;
    throw OptionError("--device takes desktop, ios or android, not " + shown(name));
}

// Values may be secrets: no message repeats one.
Settings readSettings(const std::string& file, std::span<const KnownSetting> known) {
    const auto text = readFile(file, SETTINGS_BOUNDS.maxBytes);
    if (!text) throw OptionError("cannot read the settings file " + shown(file));
    const auto fault = [&](const std::string& what) { return OptionError(shown(file) + ": " + what); };
    if (text->size() > SETTINGS_BOUNDS.maxBytes) throw fault("longer than a megabyte");
    const auto json = readJson(*text, SETTINGS_BOUNDS);
    // Tested before the loop, as `items()` of an array would hand out its indices as names.
    if (!json.is_object()) throw fault("not a JSON object");
    Settings settings;
    for (const auto& [name, value] : json.items()) {
        if (std::ranges::find(known, name, &KnownSetting::name) == known.end()) {
            throw fault("no setting is called " + shown(name) + " (see --help)");
        }
        if (!value.is_string()) throw fault(shown(name) + " must be text in double quotes");
        settings[name] = value;
    }
    return settings;
}

bool isNameCharacter(char c) {
    return isAlphanumeric(c) || c == '-' || c == '.' || c == '_';
}

// Of an IPv6 address in brackets, with the zone that may follow a "%" ("[fe80::1%25eth0]").
bool isAddressCharacter(char c) {
    return isNameCharacter(c) || c == ':' || c == '%';
}

// Only the host and the port are named: what comes before an "@" may be a password. An "@" after the host may end a
// password that holds a "/", "?" or "#", and then nothing of the address is named.
void checkServerAddress(std::string_view address) {
    if (!isWebAddress(address)) throw OptionError("the server's address must begin with http:// or https://");
    address.remove_prefix(address.find("//") + 2);
    const std::size_t authorityEnd = address.find_first_of("/?#");
    const bool mayName = address.find('@', authorityEnd) == std::string_view::npos;
    const auto named = [mayName](std::string_view lead, std::string_view part) {
        return mayName ? std::string(lead) + shown(part) : std::string();
    };
    std::string_view authority = address.substr(0, authorityEnd);
    // npos + 1 is 0, so an address without an "@" loses nothing.
    authority.remove_prefix(authority.rfind('@') + 1);
    // "[::1]:8080" splits after the fifth character, past the colons in the brackets. Without a
    // "]" the sum npos + 1 is 0, and the empty host is refused below.
    const std::size_t hostEnd = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
    const std::string_view host = authority.substr(0, hostEnd);
    const std::string_view port = authority.substr(host.size());
    if (host.empty()) throw OptionError("the server's address names no host");
    const bool isHost = host.starts_with('[') ? host.size() > 2 && std::ranges::all_of(host.substr(1, host.size() - 2),
                                                                                       isAddressCharacter)
                                              : std::ranges::all_of(host, isNameCharacter);
    if (!isHost || !(port.empty() || port.starts_with(':'))) {
        throw OptionError("the server's address has no host that can be" + named(": ", authority));
    }
    if (port.size() <= 1) return; // the scheme's own
    if (const auto number = parseNumber<int>(port.substr(1)); !number || *number < 1 || *number > 65535) {
        throw OptionError("the server's port must be a number from 1 to 65535" + named(", not ", port.substr(1)));
    }
}

} // namespace

std::string userDataFolder(std::string_view application) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG rules ask, and `HOME` is tried next. With neither
    // the result is empty, which `readOptions` refuses unless `--data` names a folder.
    if (data && *data == '/') return std::filesystem::path(data) / application;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share" / application;
    return {};
}

Options readOptions(std::span<const char* const> arguments, std::span<const KnownSetting> known,
                    std::string defaultDataFolder) {
    Options options{.dataFolder = std::move(defaultDataFolder)};
    std::string server;
    std::string settingsFile;
    // Starts at 0, so the caller leaves out the program's name. Of a repeated option the last one
    // counts.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string option = arguments[i];
        const auto value = [&] {
            // Moves `i` on to the value, so that the loop does not read it as an option; "--data
            // --help" therefore names a folder called "--help".
            if (++i == arguments.size() || !*arguments[i]) throw OptionError(option + " needs a value");
            return arguments[i];
        };
        // Leaves at once: later arguments go unread and no folder is made.
        if (option == "--help" || option == "-h") return {.wantsHelp = true};
        if (option == "--device") {
            options.device = deviceNamed(value());
        } else if (option == "--data") {
            options.dataFolder = value();
        } else if (option == "--server") {
            server = value();
        } else if (option == "--settings") {
            settingsFile = value();
        } else {
            throw OptionError("unknown option " + shown(option) + " (see --help)");
        }
    }

    if (options.dataFolder.empty()) throw OptionError("there is no home folder: name a data folder with --data");
    // One that cannot be made is no reason not to play: the game says that nothing can be saved, and plays on.
    makeFolder(options.dataFolder);

    const auto usualFile = std::filesystem::path(options.dataFolder) / SETTINGS_FILE;
    // Only the usual file may be missing. One named by `--settings` goes on to `readSettings`,
    // which throws when it cannot be read.
    if (std::error_code ignored; settingsFile.empty() && exists(usualFile, ignored)) settingsFile = usualFile;
    if (!settingsFile.empty()) options.settings = readSettings(settingsFile, known);

    if (!server.empty()) options.settings["server"] = server;
    // Comes after the override, so an address from the file is checked only when it is the one in
    // use.
    if (const auto found = options.settings.find("server"); found != options.settings.end()) {
        checkServerAddress(found->second);
    }
    return options;
}

std::string helpText(std::string_view program, std::span<const KnownSetting> known,
                     std::string_view defaultDataFolder) {
    std::ostringstream text;
    const auto row = [&](std::string_view name, std::string_view meaning) {
        // `setw` holds for one output only, so each row sets it. 28 is the length of "--device
        // desktop|ios|android"; a longer name pushes its meaning to the right instead of being
        // cut.
        text << "  " << std::left << std::setw(28) << name << "  " << meaning << '\n';
    };
    text << "Usage: " << program << " [options]\n\n";
    row("--device desktop|ios|android", "behave as on that device (default: desktop)");
    row("--data DIR", "keep saves and replays there (default: " + std::string(defaultDataFolder) + ")");
    row("--server URL", "use that replay server instead of the built-in one");
    row("--settings FILE", "read that file instead of " + std::string(SETTINGS_FILE) + " in the data folder");
    row("--help", "show this text");
    text << "\nThe settings file is optional. It holds one JSON object of texts, with any of these names:\n\n";
    for (const KnownSetting& setting : known) row(setting.name, setting.meaning);
    return text.str();
}

} // namespace platform
