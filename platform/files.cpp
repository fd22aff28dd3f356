/*
 * Replaces files by way of drafts and handles the other work on whole files and folders, through
 * POSIX calls and std::filesystem. A write fills a randomly named draft in the file's own folder,
 * flushes it, and renames it over the file, so a reader finds either the old contents or the new.
 * canWrite takes the same steps short of the rename, and deleteDrafts knows leftovers by the
 * suffix that both share. Nothing is kept in memory between calls: the state is the folder itself.
 */
#include "platform/files.hpp"

#include "platform/ascii.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// Owns one open descriptor and closes it on leaving scope, so early returns need no cleanup.
// Copying is barred because two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    [[nodiscard]] bool isOpen() const { return number_ >= 0; }
    [[nodiscard]] int get() const { return number_; }

private:
    int number_;
};

// As mkostemp wants it. The word sets a draft apart from a copy that a player keeps beside the file, such as
// "box.json.backup", which six letters alone would not.
constexpr std::string_view DRAFT_MARK = ".draft-";
constexpr std::string_view DRAFT_SUFFIX = ".draft-XXXXXX";

// A single write may take only part of the bytes, so this drops what was taken and goes on with
// the rest. A call interrupted by a signal is tried again.
bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// mkostemp puts six letters and digits in place of the X's.
bool isDraftOf(std::string_view name, std::string_view file) {
    // Equal length leaves exactly six characters after the mark: for "box.json", 8 + 13 = 21 in
    // all.
    if (name.size() != file.size() + DRAFT_SUFFIX.size() || !name.starts_with(file)) return false;
    name.remove_prefix(file.size());
    if (!name.starts_with(DRAFT_MARK)) return false;
    name.remove_prefix(DRAFT_MARK.size());
    return std::all_of(name.begin(), name.end(), isAlphanumeric);
}

} // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) return std::nullopt;
    std::string contents;
    std::array<char, 65536> buffer;
    for (;;) {
        // Up to one byte past the bound, which may be the largest size there is.
        const std::size_t wanted =
            contents.size() > maxBytes ? 0 : std::min(buffer.size() - 1, maxBytes - contents.size()) + 1;
        // With maxBytes 10, the first pass asks for 11 bytes. If all 11 come, the next asks for
        // none and the loop ends, so a result longer than maxBytes tells the caller that the file
        // was too long.
        const auto count = wanted == 0 ? 0 : ::read(file.get(), buffer.data(), wanted);
        if (count == 0) return contents;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) contents.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

bool writeFile(const std::string& path, std::string_view contents) {
    std::string draft = path + std::string(DRAFT_SUFFIX);
    const Descriptor file(::mkostemp(draft.data(), O_CLOEXEC));
    if (!file.isOpen()) return false;
    // The flush must come before the rename, or a power cut could leave the new name on contents
    // that never reached the disk.
    if (!writeAll(file, contents) || ::fsync(file.get()) != 0 || std::rename(draft.c_str(), path.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    // The new name is on the disk only once its folder is.
    const Descriptor folder(::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    if (folder.isOpen()) ::fsync(folder.get());
    return true;
}

void deleteDrafts(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string name = file.filename();
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        // Kept apart from the iteration's error, so that one entry that cannot be examined or
        // removed does not end the search.
        std::error_code ignored;
        if (isDraftOf(entry->path().filename().native(), name) &&
            entry->symlink_status(ignored).type() == fs::file_type::regular) {
            fs::remove(entry->path(), ignored);
        }
    }
}

std::string setAside(const std::string& file, std::error_code& error, std::span<const std::string_view> companions) {
    namespace fs = std::filesystem;
    std::string aside;
    // A link is a name taken too, even one that leads nowhere.
    const auto isTaken = [&](std::string_view suffix) {
        return fs::exists(fs::symlink_status(aside + std::string(suffix), error));
    };
    // If "FILE.broken-1" is free but a companion's name with that number is taken, number 2 is
    // tried, so the whole set shares one number.
    for (int number = 1;; ++number) {
        aside = file + ".broken-" + std::to_string(number);
        if (!isTaken("") && std::ranges::none_of(companions, isTaken)) break;
    }
    // Also overwrites whatever the probes for free names left in the error, which from here on
    // tells of the renames.
    fs::rename(file, aside, error);
    for (const std::string_view suffix : companions) {
        const std::string from = file + std::string(suffix);
        if (!error && fs::exists(from, error)) fs::rename(from, aside + std::string(suffix), error);
    }
    return error ? "" : aside;
}

std::error_code openingError(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    // The error is read straight after the open, before another call can change errno.
    return file.isOpen() ? std::error_code() : std::error_code(errno, std::generic_category());
}

bool canWrite(const std::string& path) {
    std::string draft = path + std::string(DRAFT_SUFFIX);
    const Descriptor file(::mkostemp(draft.data(), O_CLOEXEC));
    if (!file.isOpen()) return false;
    // A full disk may take an empty file, and then refuse its first byte when it is flushed.
    const bool isWritten = writeAll(file, "-") && ::fsync(file.get()) == 0;
    ::unlink(draft.c_str());
    return isWritten;
}

bool makeFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // create_directories returns true only if it made the folder, so one that already existed
    // keeps its permissions.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    return fs::is_directory(path, error);
}

std::string assetFolder() {
    // On Linux this link leads to the running program's file, so the result does not depend on the
    // working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::absolute(std::filesystem::temp_directory_path()) / "ombrax-XXXXXX") {
    // mkdtemp fills in the X's within path_ itself and makes the folder with access for its owner
    // alone.
    if (!::mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor, which would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace platform
