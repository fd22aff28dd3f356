#include "platform/desktop/storage.hpp"

#include "platform/files.hpp"
#include "platform/http.hpp"
#include "platform/jsonread.hpp"
#include "platform/jsontext.hpp"

#include <filesystem>
#include <iostream>

namespace platform {
namespace {

using nlohmann::json;

// What the application saves is a few kilobytes; a box far beyond this is not its own, and would only stall the start.
constexpr JsonBounds BOX_BOUNDS{.maxBytes = std::size_t{8} << 20, .maxValues = 500'000};
constexpr std::string_view PROBE = ".write-test";

std::string nameIn(const std::string& path) {
    return std::filesystem::path(path).filename();
}

} // namespace

json FileStorage::load(std::string_view box) {
    // Told of once: it is not read again, and stays empty for the run.
    if (leftAlone_.contains(box)) return json::object();
    const std::string file = fileOf(box);
    if (swept_.emplace(box).second) deleteDrafts(file);
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return json::object();
    // Perhaps another user's: it is not this game's to judge, nor to replace.
    if (const std::error_code error = openingError(file)) {
        std::cerr << "cannot open " << file << ": " << error.message() << "; it is left as it is\n";
        leftAlone_.emplace(box);
        tellUnreadable({.name = nameOf(box), .why = error.message()});
        return json::object();
    }
    // What is no file, such as a pipe that would hold the start until something wrote to it, is no box either.
    if (std::error_code ignored; std::filesystem::is_regular_file(file, ignored)) {
        json contents = readJson(readFile(file, BOX_BOUNDS.maxBytes).value_or(""), BOX_BOUNDS);
        if (contents.is_object()) return contents;
    }
    std::error_code error;
    const std::string aside = setAside(file, error);
    if (aside.empty()) {
        std::cerr << "cannot read " << file << ", nor set it aside: " << error.message() << '\n';
        leftAlone_.emplace(box);
        tellUnreadable({.name = nameOf(box), .why = "it is damaged, and cannot be renamed: " + error.message()});
    } else {
        std::cerr << "cannot read " << file << "; it is kept as " << aside << '\n';
        tellUnreadable({.name = nameOf(box), .keptAs = nameIn(aside)});
    }
    return json::object();
}

bool FileStorage::canSave() {
    const std::string probe = folder_ + '/' + std::string(PROBE);
    deleteDrafts(probe); // a run may have ended in the middle of a probe
    return makeFolder(folder_) && canWrite(probe);
}

bool FileStorage::store(std::string_view box, const json& contents) {
    const std::string text = jsonText(contents, 2) + '\n';
    // Indented, a box that was read whole may grow past the bounds, and the next run would set it aside. The one
    // written before stays instead.
    if (readJson(text, BOX_BOUNDS).is_discarded()) {
        std::cerr << "cannot write " << fileOf(box) << ": it would be too large to be read again\n";
        return false;
    }
    if (makeFolder(folder_) && writeFile(fileOf(box), text)) return true;
    std::cerr << "cannot write " << fileOf(box) << '\n';
    return false;
}

std::string FileStorage::nameOf(std::string_view box) const {
    return percentEncode(box) + ".json";
}

std::string FileStorage::fileOf(std::string_view box) const {
    return folder_ + '/' + nameOf(box);
}

} // namespace platform
