// The devices that the game can be run as.
#pragma once

#include "platform/system.hpp"

namespace platform {

enum class Device { Desktop, Ios, Android };

[[nodiscard]] DeviceInfo deviceProfile(Device device, std::string deviceID);
[[nodiscard]] constexpr bool hasGameNetwork(Device device) {
    return device != Device::Android;
}

} // namespace platform
