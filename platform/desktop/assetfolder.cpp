/*
 * Looks up pictures and fonts by name and keeps what it finds, so a later request gets the same
 * object without touching the disk. A picture's size comes from its plain file, while `fileOf`
 * picks the file whose pixels suit a density. The prefixes given to `keepReady` are stored until
 * `picturesToKeepReady` walks the folder for them. Names that fail to load are gathered in one
 * list and signalled once.
 */
#include "platform/desktop/assetfolder.hpp"

#include "platform/ascii.hpp"
#include "platform/files.hpp"

#include <algorithm>
#include <filesystem>
#include <set>

namespace platform {
namespace {

namespace fs = std::filesystem;

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Files with "@" in their stem are denser versions of a picture, not pictures of their own.
bool isPlainPicture(const fs::path& file) {
    return (file.extension() == ".png" || file.extension() == ".jpg") &&
           file.stem().string().find('@') == std::string::npos;
}

} // namespace

bool holdsPictures(const std::string& folder) {
    std::error_code error;
    // A folder that cannot be opened sets `error`, which ends the loop and gives false rather than
    // an exception.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (isPlainPicture(entry->path())) return true;
    }
    return false;
}

const Picture& AssetFolder::picture(std::string_view path) {
    if (const auto known = pictures_.find(path); known != pictures_.end()) return known->second;
    // The index is the count before insertion, so pictures are numbered from 0 in the order they
    // are first asked for.
    Picture picture{.path = std::string(path), .index = pictures_.size()};
    if (const auto size = readPictureSize(fileOf(picture, Density::Low))) {
        picture.width = size->width;
        picture.height = size->height;
    } else {
        reportMissing(path);
    }
    // A missing picture is stored too, without a size read. References stay good as the map grows,
    // because its nodes do not move.
    return pictures_.emplace(path, std::move(picture)).first->second;
}

const Font& AssetFolder::font(std::string_view name, double size) {
    const std::string key = lowerCase(name);
    auto family = families_.find(key);
    if (family == families_.end()) {
        const std::string stem = folder_ + "/fonts/" + key;
        // The ".otf" file wins if it exists; otherwise ".ttf" is tried, whether or not it is
        // there.
        family = families_.try_emplace(key, isFile(stem + ".otf") ? stem + ".otf" : stem + ".ttf").first;
        if (!family->second.typeface.isSound()) reportMissing("fonts/" + key);
    }
    return family->second.sizes.try_emplace(size, family->second.typeface, size).first->second;
}

std::optional<std::string> AssetFolder::read(std::string_view path) const {
    return readFile(folder_ + '/' + std::string(path));
}

void AssetFolder::keepReady(std::span<const std::string_view> prefixes) {
    // Copied before the signal, so that a listener that asks for the pictures gets the new set.
    readyPrefixes_.assign(prefixes.begin(), prefixes.end());
    onKeepReady.emit();
}

std::vector<const Picture*> AssetFolder::picturesToKeepReady() {
    const std::string root = folder_ + '/';
    // A set, so that overlapping prefixes yield a picture once, in path order.
    std::set<std::string> paths;
    for (const std::string& prefix : readyPrefixes_) {
        std::error_code error;
        // A prefix may end inside a file name: "ui/bu" walks "ui/" and the test below keeps
        // "ui/button.png". Without a slash, the whole asset folder is walked.
        for (fs::recursive_directory_iterator entry(root + prefix.substr(0, prefix.rfind('/') + 1), error), end;
             !error && entry != end; entry.increment(error)) {
            std::string path = entry->path().string().substr(root.size());
            if (path.starts_with(prefix) && isPlainPicture(entry->path())) paths.insert(std::move(path));
        }
    }
    std::vector<const Picture*> pictures;
    pictures.reserve(paths.size());
    for (const std::string& path : paths) pictures.push_back(&picture(path));
    return pictures;
}

std::string AssetFolder::fileOf(const Picture& picture, Density density) const {
    const bool isHalfScale =
        std::ranges::any_of(halfScale_, [&](std::string_view prefix) { return picture.path.starts_with(prefix); });
    // A half-scale picture has pixels to spare at medium density, so it counts as magnified from
    // high density on; others do from medium. At low density none is, so the plain file is used.
    const bool isMagnified = density >= (isHalfScale ? Density::High : Density::Medium);
    std::string plain = fs::path(folder_) / picture.path;
    const std::size_t dot = plain.rfind('.');
    if (!isMagnified || dot == std::string::npos) return plain;
    const auto version = [&](std::string_view suffix) { return std::string(plain).insert(dot, suffix); };
    if (density == Density::Medium && isFile(version("@lean"))) return version("@lean");
    return isFile(version("@2x")) ? version("@2x") : plain;
}

void AssetFolder::reportMissing(std::string_view name) {
    if (std::ranges::find(missing_, name) != missing_.end()) return;
    missing_.emplace_back(name);
    onMissing.emit(name);
}

} // namespace platform
