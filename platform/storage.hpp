// Named key-value boxes that outlast the run.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace platform {

class Storage {
public:
    virtual ~Storage() = default;

    // A JSON object; empty when the box was never saved. One that cannot be read is set aside and reads as empty.
    virtual nlohmann::json load(std::string_view box) = 0;
    // All or nothing: after a failure the previous save is whole.
    virtual bool save(std::string_view box, const nlohmann::json& contents) = 0;
};

} // namespace platform
