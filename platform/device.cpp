#include "platform/device.hpp"

#include "platform/ascii.hpp"
#include "platform/crypto.hpp"
#include "platform/files.hpp"
#include "platform/storage.hpp"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <optional>

namespace platform {

DeviceInfo deviceProfile(Device device, std::string deviceID) {
    DeviceInfo info{.environment = "device",
                    .deviceID = std::move(deviceID),
                    .version = "1.0",
                    .build = "1",
                    .architectureInfo = "arm64",
                    .maxTextureSize = 4096};
    switch (device) {
    case Device::Desktop:
        info.environment = "simulator";
        info.name = "Player";
        info.model = "Desktop";
        info.platformName = "Linux";
        info.platformVersion = "6.1";
        info.architectureInfo = "x86_64";
        break;
    case Device::Ios:
        info.name = "iPhone";
        info.model = "iPhone";
        info.platformName = "iPhone OS";
        info.platformVersion = "16.0";
        break;
    case Device::Android:
        info.name = "Android";
        info.model = "Android";
        info.platformName = "Android";
        info.platformVersion = "13";
        break;
    }
    return info;
}

namespace {

// The machine's own id is not to be shown, so it is only the key of a digest: one that lasts while the system is
// installed, and differs between users of one machine.
std::optional<std::string> lastingID(std::span<const std::string> machineIDFiles) {
    for (const std::string& file : machineIDFiles) {
        const auto machine = readFile(file, 256);
        if (!machine || trimmed(*machine).empty()) continue;
        const std::string user = "ombrax device of user " + std::to_string(::getuid());
        return hexadecimal(hmacSha1(trimmed(*machine), user)).substr(0, 32);
    }
    return std::nullopt;
}

} // namespace

std::string stableDeviceID(Storage& storage, std::span<const std::string> machineIDFiles) {
    constexpr std::string_view BOX = "device";
    nlohmann::json box = storage.load(BOX);
    if (box["id"].is_string()) return box["id"];
    box["id"] = hexadecimal(randomBytes(16));
    if (storage.save(BOX, box)) return box["id"];
    // A new one at every start would give the player a new name at every start.
    return lastingID(machineIDFiles).value_or(box["id"]);
}

} // namespace platform
