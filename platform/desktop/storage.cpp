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

void setAside(const std::string& file) {
    std::error_code error;
    std::string aside;
    int number = 0;
    do aside = file + ".broken-" + std::to_string(++number);
    while (std::filesystem::exists(aside, error));
    std::filesystem::rename(file, aside, error);
    std::cerr << "cannot read " << file << (error ? "" : "; it is kept as " + aside) << '\n';
}

} // namespace

json FileStorage::load(std::string_view box) {
    const std::string file = fileOf(box);
    if (swept_.emplace(box).second) deleteDrafts(file);
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return json::object();
    json contents = readJson(readFile(file, BOX_BOUNDS.maxBytes).value_or(""), BOX_BOUNDS);
    if (contents.is_object()) return contents;
    setAside(file);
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

std::string FileStorage::fileOf(std::string_view box) const {
    return folder_ + '/' + percentEncode(box) + ".json";
}

} // namespace platform
