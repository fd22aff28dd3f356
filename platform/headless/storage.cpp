/*
 * Keeps each box as JSON text, so callers get a freshly parsed copy.
 */
#include "platform/headless/storage.hpp"

#include "platform/jsontext.hpp"

#include <nlohmann/json.hpp>

namespace platform {

nlohmann::json MemoryStorage::load(std::string_view box) {
    const auto found = boxes.find(box);
    // Parses without exceptions: broken text gives a discarded value, which is no object and so
    // loads as an empty box.
    auto contents = found == boxes.end() ? nlohmann::json() : nlohmann::json::parse(found->second, nullptr, false);
    return contents.is_object() ? contents : nlohmann::json::object();
}

bool MemoryStorage::store(std::string_view box, const nlohmann::json& contents) {
    if (isFull) return false;
    boxes[std::string(box)] = jsonText(contents);
    return true;
}

} // namespace platform
