#include "platform/desktop/storage.hpp"

#include "platform/files.hpp"
#include "platform/http.hpp"
#include "platform/jsontext.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>

namespace platform {
namespace {

using nlohmann::json;

// Copying and writing JSON recurse, so a box that nests deeper than this counts as broken.
constexpr int MAX_DEPTH = 100;

json parseBox(const std::string& text) {
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
        isTooDeep |= depth > MAX_DEPTH;
        return true;
    };
    json contents = json::parse(text, watchDepth, false);
    if (isTooDeep) return {};
    return contents;
}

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
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return json::object();
    json contents = parseBox(readFile(file).value_or(""));
    if (contents.is_object()) return contents;
    setAside(file);
    return json::object();
}

bool FileStorage::save(std::string_view box, const json& contents) {
    const std::string text = jsonText(contents, 2) + '\n';
    if (makeFolder(folder_) && writeFile(fileOf(box), text)) return true;
    std::cerr << "cannot write " << fileOf(box) << '\n';
    return false;
}

std::string FileStorage::fileOf(std::string_view box) const {
    return folder_ + '/' + percentEncode(box) + ".json";
}

} // namespace platform
