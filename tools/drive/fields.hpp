// Fields of the application's records, written by name.
#pragma once

#include "lib/tarvel/event/param.hpp"

#include <nlohmann/json_fwd.hpp>

namespace ombrax::drive {

class Rig;

// Each throws when a name is unknown or a value does not fit.

// A field of the settings object, or "userData.KEY".
void setSetting(Rig& rig, std::string_view key, const nlohmann::json& value);
// `baseins` is given as the id of a listed object, and `color` by its name.
[[nodiscard]] Param readParam(const Rig& rig, const nlohmann::json& record);

} // namespace ombrax::drive
