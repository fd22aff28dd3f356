// Whole files, and a folder that lasts as long as its owner.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// A file longer than `maxBytes` is read only as far as one byte past them.
[[nodiscard]] std::optional<std::string> readFile(const std::string& path,
                                                  std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// All or nothing, also across a power cut. Only this user can read the file.
bool writeFile(const std::string& path, std::string_view contents);

// Deletes the drafts that writes of this file, cut short, left beside it, and nothing else.
void deleteDrafts(const std::string& path);

// Renames a file that cannot be read to "FILE.broken-N", with the first N that neither it nor any of its companions
// has, and each companion that exists (the file's name and a suffix, such as a journal) to the same name and suffix.
// Returns that name; empty when something could not be renamed, and then `error` says why.
[[nodiscard]] std::string setAside(const std::string& file, std::error_code& error,
                                   std::span<const std::string_view> companions = {});

// What keeps the file from being opened for reading, as another user's file; none when it opens. A pipe is opened
// without waiting for a writer.
[[nodiscard]] std::error_code openingError(const std::string& path);

// Whether the file could be written now: writes a draft of it, and deletes that.
[[nodiscard]] bool canWrite(const std::string& path);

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
