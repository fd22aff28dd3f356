// A device that notes what is asked of it.
#pragma once

#include "platform/device.hpp"
#include "platform/files.hpp"

#include <optional>
#include <vector>

namespace platform {

class HeadlessSystem final : public System {
public:
    // The profile is just a start: `deviceInfo` is public, and `info` returns it by reference, so
    // later changes show at once.
    explicit HeadlessSystem(Device device = Device::Desktop) : deviceInfo(deviceProfile(device, "headless")) {}

    [[nodiscard]] const DeviceInfo& info() const override { return deviceInfo; }
    void openUrl(std::string_view url) override;
    // Returns to the caller, so code after the call still runs.
    void exit() override { hasExited = true; }
    void print(std::string_view line) override;

    [[nodiscard]] std::string temporaryDirectory() override;
    [[nodiscard]] double processorSeconds() const override;
    // Reports whatever number was put into the field, zero at first; nothing is measured.
    [[nodiscard]] std::size_t memoryUsed() const override { return memory; }
    [[nodiscard]] std::size_t textureMemoryUsed() const override { return textureMemory; }

    DeviceInfo deviceInfo;
    std::size_t memory = 0;
    std::size_t textureMemory = 0;
    bool echoesConsole = false; // to standard error, in place of `console`

    std::vector<std::string> console;
    // Web addresses alone; `openUrl` drops others without a note.
    std::vector<std::string> openedUrls;
    bool hasExited = false;

private:
    // Empty until a temporary directory is first asked for.
    std::optional<TemporaryFolder> temporary_;
};

} // namespace platform
