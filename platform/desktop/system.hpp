// The desktop as a device.
#pragma once

#include "platform/files.hpp"
#include "platform/system.hpp"

namespace platform {

class DesktopSystem final : public System {
public:
    // textureMemory is called anew for each textureMemoryUsed(), so it must not be empty, and what
    // it refers to must still be alive then.
    DesktopSystem(DeviceInfo info, std::function<std::size_t()> textureMemory)
        : info_(std::move(info)), textureMemory_(std::move(textureMemory)) {}

    [[nodiscard]] const DeviceInfo& info() const override { return info_; }
    void openUrl(std::string_view url) override;
    // Only raises the flag that hasExited() returns; the caller runs on.
    void exit() override { hasExited_ = true; }
    void print(std::string_view line) override;

    [[nodiscard]] std::string temporaryDirectory() override;
    [[nodiscard]] double processorSeconds() const override;
    [[nodiscard]] std::size_t memoryUsed() const override;
    [[nodiscard]] std::size_t textureMemoryUsed() const override { return textureMemory_(); }

    [[nodiscard]] bool hasExited() const { return hasExited_; }

private:
    DeviceInfo info_;
    std::function<std::size_t()> textureMemory_;
    // Made at the first temporaryDirectory() and kept, so that later calls share one folder.
    std::optional<TemporaryFolder> temporary_;
    bool hasExited_ = false;
};

} // namespace platform
