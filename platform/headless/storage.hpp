// Storage that lasts as long as the object.
#pragma once

#include "platform/storage.hpp"

#include <map>
#include <string>

namespace platform {

class MemoryStorage final : public Storage {
public:
    nlohmann::json load(std::string_view box) override;
    [[nodiscard]] bool canSave() override { return !isFull; }
    [[nodiscard]] std::string place() const override { return "memory"; }

    std::map<std::string, std::string, std::less<>> boxes; // JSON text by name
    bool isFull = false;                                   // makes every save fail

private:
    bool store(std::string_view box, const nlohmann::json& contents) override;
};

} // namespace platform
