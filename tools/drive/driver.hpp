// The command language of ombrax-drive: one line in, one JSON object out.
#pragma once

#include "platform/handle.hpp"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>

namespace ombrax::drive {

class Rig;

class Driver {
public:
    explicit Driver(Rig& rig);

    // The state, unless the command has an answer of its own; {"error": "..."} when it cannot be carried out.
    nlohmann::ordered_json run(std::string_view line);

    // One line for each command.
    [[nodiscard]] static std::string help();

private:
    Rig& rig_;
    std::map<std::string, int> sent_; // since the last answer
    platform::Handle counting_;
};

} // namespace ombrax::drive
