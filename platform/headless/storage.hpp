// Storage that lasts as long as the object.
#pragma once

#include "platform/storage.hpp"

#include <map>
#include <string>

namespace platform {

class MemoryStorage final : public Storage {
public:
    nlohmann::json load(std::string_view box) override;
    bool save(std::string_view box, const nlohmann::json& contents) override;

    std::map<std::string, std::string, std::less<>> boxes; // JSON text by name
    bool isFull = false;                                   // makes every save fail
};

} // namespace platform
