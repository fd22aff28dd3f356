// The devices that the game can be run as.
#pragma once

#include "platform/system.hpp"

namespace platform {

class Storage;

enum class Device { Desktop, Ios, Android };

[[nodiscard]] DeviceInfo deviceProfile(Device device, std::string deviceID);
// Made at the first call and kept in the storage.
[[nodiscard]] std::string stableDeviceID(Storage& storage);
[[nodiscard]] constexpr bool hasGameNetwork(Device device) {
    return device != Device::Android;
}

} // namespace platform
