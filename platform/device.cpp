#include "platform/device.hpp"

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

} // namespace platform
