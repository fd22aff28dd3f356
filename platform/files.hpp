// Whole files, and a folder that lasts as long as its owner.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

[[nodiscard]] std::optional<std::string> readFile(const std::string& path);

// All or nothing, also across a power cut. Only this user can read the file.
bool writeFile(const std::string& path, std::string_view contents);

// With its parents; only this user can enter it. True when it exists afterwards.
bool makeFolder(const std::string& path);

// The baked assets lie beside the running program.
[[nodiscard]] std::string assetFolder();

// Only this user can enter it. Throws std::system_error when it cannot be made.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace platform
