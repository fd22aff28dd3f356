// The devices that the game can be run as.
#pragma once

#include "platform/system.hpp"

#include <span>
#include <string>

namespace platform {

class Storage;

enum class Device { Desktop, Ios, Android };

[[nodiscard]] DeviceInfo deviceProfile(Device device, std::string deviceID);
inline const std::string MACHINE_ID_FILES[] = {"/etc/machine-id", "/var/lib/dbus/machine-id"};

// Made at the first call and kept in the storage. When it cannot be kept there, it is worked out from the first of
// the machine's id files that can be read and from the user's id, so that it is the same at every start.
[[nodiscard]] std::string stableDeviceID(Storage& storage,
                                         std::span<const std::string> machineIDFiles = MACHINE_ID_FILES);
[[nodiscard]] constexpr bool hasGameNetwork(Device device) {
    return device != Device::Android;
}

} // namespace platform
