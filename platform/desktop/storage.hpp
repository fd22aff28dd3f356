// Each box is a JSON file in one folder.
#pragma once

#include "platform/storage.hpp"

#include <string>

namespace platform {

class FileStorage final : public Storage {
public:
    explicit FileStorage(std::string folder) : folder_(std::move(folder)) {}

    // A file that cannot be read is renamed to "NAME.json.broken-N".
    nlohmann::json load(std::string_view box) override;
    bool save(std::string_view box, const nlohmann::json& contents) override;

private:
    [[nodiscard]] std::string fileOf(std::string_view box) const;

    std::string folder_;
};

} // namespace platform
