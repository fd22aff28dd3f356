// The device and the application's life on it.
#pragma once

#include "platform/signal.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct DeviceInfo {
    std::string environment; // "simulator" or "device"
    std::string name;
    std::string model;
    std::string deviceID;
    std::string platformName; // "iPhone OS", "Android" or the desktop's
    std::string platformVersion;
    std::string version;
    std::string build;
    std::string architectureInfo;
    int maxTextureSize = 0;
};

enum class SystemEvent { ApplicationStart, ApplicationExit, ApplicationSuspend, ApplicationResume };

struct KeyEvent {
    std::string_view keyName; // "back"
    bool isHandled = false;   // set by a listener to keep the platform from acting on the key
};

class System {
public:
    virtual ~System() = default;

    Signal<SystemEvent> onSystemEvent;
    Signal<KeyEvent&> onKey; // once per press

    [[nodiscard]] virtual const DeviceInfo& info() const = 0;

    // Opens the system browser; anything but http and https is refused.
    virtual void openUrl(std::string_view url) = 0;
    // Ends the application after the running callback.
    virtual void exit() = 0;
    // Writes one line to the console.
    virtual void print(std::string_view line) = 0;

    // A folder that only this user can enter, emptied when the application ends.
    [[nodiscard]] virtual std::string temporaryDirectory() = 0;
    [[nodiscard]] virtual double processorSeconds() const = 0;
    [[nodiscard]] virtual std::size_t memoryUsed() const = 0; // bytes
    [[nodiscard]] virtual std::size_t textureMemoryUsed() const = 0;
};

} // namespace platform
