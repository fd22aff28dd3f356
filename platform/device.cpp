#include "platform/device.hpp"

#include "platform/crypto.hpp"
#include "platform/storage.hpp"

#include <nlohmann/json.hpp>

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

std::string stableDeviceID(Storage& storage) {
    constexpr std::string_view BOX = "device";
    nlohmann::json box = storage.load(BOX);
    if (!box["id"].is_string()) {
        box["id"] = hexadecimal(randomBytes(16));
        storage.save(BOX, box);
    }
    return box["id"];
}

} // namespace platform
