// Each box is a JSON file in one folder.
#pragma once

#include "platform/storage.hpp"

#include <set>
#include <string>

namespace platform {

class FileStorage final : public Storage {
public:
    explicit FileStorage(std::string folder) : folder_(std::move(folder)) {}

    // A file that cannot be read is renamed to "NAME.json.broken-N", and a box that could not be read again is not
    // written. One that cannot be opened, or renamed, stays as it is. The first load of a box deletes the drafts of
    // its saves that a run cut short left behind.
    nlohmann::json load(std::string_view box) override;
    [[nodiscard]] bool canSave() override;
    [[nodiscard]] std::string place() const override { return folder_; }

private:
    bool store(std::string_view box, const nlohmann::json& contents) override;
    [[nodiscard]] bool isLeftAlone(std::string_view box) const override { return leftAlone_.contains(box); }
    [[nodiscard]] std::string nameOf(std::string_view box) const;
    [[nodiscard]] std::string fileOf(std::string_view box) const;

    std::string folder_;
    std::set<std::string, std::less<>> swept_;     // boxes whose drafts are gone
    std::set<std::string, std::less<>> leftAlone_; // boxes whose files could not be read and are still in place
};

} // namespace platform
