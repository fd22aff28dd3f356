/*
 * Turns the settings into JSON and back, carrying along keys that it does not read. Merging works
 * on a copy of the record: each known key is taken out and checked, and what is left over goes
 * into otherKeys. Saving starts from otherKeys and writes the known keys over it. One table of
 * numeric fields drives both directions, so a field added there is both read and saved.
 */
#include "lib/util/userdata.hpp"

#include "lib/util/stringutil.hpp"
#include "platform/jsontext.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace ombrax {
namespace {

using nlohmann::json;
using platform::jsonNumber;

// The limits are inclusive and apply on reading only; toJson writes the field as it stands.
struct NumberKey {
    const char* name;
    double UserData::*field;
    double min = -1e6;
    double max = 1e6;
};

// The least scale of 0.01 keeps gameScreen_ajust, its reciprocal, at 100 or below.
constexpr std::array NUMBER_KEYS{
    NumberKey{"gameScreen_x", &UserData::gameScreen_x},
    NumberKey{"gameScreen_y", &UserData::gameScreen_y},
    NumberKey{"gameScreen_scale", &UserData::gameScreen_scale, 0.01, 1e3},
    NumberKey{"gameUI_alpha", &UserData::gameUI_alpha, 0.01, 1}, // at 0 the buttons could not be touched
    NumberKey{"pauseButton_x", &UserData::pauseButton_x},
    NumberKey{"pauseButton_y", &UserData::pauseButton_y},
    NumberKey{"powerupButton_x", &UserData::powerupButton_x},
    NumberKey{"powerupButton_y", &UserData::powerupButton_y},
    NumberKey{"shootButton_x", &UserData::shootButton_x},
    NumberKey{"shootButton_y", &UserData::shootButton_y},
};

// Takes the key out of the record; null when it is not there.
json take(json& record, const char* key) {
    // For a missing key operator[] inserts a null, which the erase then removes again.
    json value = std::move(record[key]);
    record.erase(key);
    return value;
}

template <class Mode>
void readMode(const json& value, Mode& mode) {
    // Any other value, a text such as "1" included, leaves the mode as it was.
    for (const int code : {0, 1, 2}) {
        if (value == code) mode = static_cast<Mode>(code);
    }
}

std::optional<UserID> readUserID(const json& value) {
    if (value.is_string() && !value.get_ref<const std::string&>().empty()) return value.get<std::string>();
    if (value.is_number() && std::isfinite(value.get<double>())) return value.get<double>();
    return std::nullopt;
}

} // namespace

std::string UserData::userIDText() const {
    if (const auto* number = std::get_if<double>(&userID)) return jsonNumber(*number).dump();
    return std::get<std::string>(userID);
}

void UserData::merge(const json& record) {
    if (!record.is_object()) return;
    json rest = record;
    for (const NumberKey& key : NUMBER_KEYS) {
        const json value = take(rest, key.name);
        if (!value.is_number()) continue;
        // Values out of range are dropped, not clamped: a gameUI_alpha of 1.5 leaves the old one.
        if (const auto number = value.get<double>(); number >= key.min && number <= key.max) this->*key.field = number;
    }
    // Derived from the scale, so the stored value is ignored; toJson works it out anew.
    rest.erase("gameScreen_ajust");
    readMode(take(rest, "shootButton_mode"), shootButton_mode);
    readMode(take(rest, "powerupButton_mode"), powerupButton_mode);
    if (const json value = take(rest, "isHigh"); value.is_boolean()) isHigh = value.get<bool>();
    if (const json value = take(rest, "userName"); value.is_string()) userName = value.get<std::string>();
    if (const json value = take(rest, "socialID"); value.is_string()) socialID = value.get<std::string>();
    userID = readUserID(take(rest, "userID")).value_or(userID);
    const json friends = take(rest, "friendID");
    // One entry that is not a text rejects the whole list; an empty array passes and clears
    // friendID.
    if (friends.is_array() && std::all_of(friends.begin(), friends.end(), std::mem_fn(&json::is_string))) {
        friends.get_to(friendID);
    }
    // Dropping a malformed replayTemp here lets the one already in otherKeys survive the update.
    if (rest.contains("replayTemp") && !rest["replayTemp"].is_object()) rest.erase("replayTemp");

    json others = json::parse(otherKeys);
    // Replaces whole top-level values without merging nested objects; keys absent from the record
    // stay.
    others.update(rest);
    otherKeys = platform::jsonText(others);
}

json UserData::toJson() const {
    json record = json::parse(otherKeys);
    for (const NumberKey& key : NUMBER_KEYS) record[key.name] = jsonNumber(this->*key.field);
    record["gameScreen_ajust"] = gameScreen_ajust();
    record["shootButton_mode"] = static_cast<int>(shootButton_mode);
    record["powerupButton_mode"] = static_cast<int>(powerupButton_mode);
    record["isHigh"] = isHigh;
    const auto* number = std::get_if<double>(&userID);
    record["userID"] = number ? jsonNumber(*number) : json(userIDText());
    if (socialID) record["socialID"] = *socialID;
    record["friendID"] = friendID;
    record["userName"] = userName;
    return record;
}

std::optional<UserID> parseUserIDReply(std::string_view reply) {
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so
    // yields no id.
    const json record = json::parse(reply, nullptr, false);
    return record.is_object() && record.contains("id") ? readUserID(record["id"]) : std::nullopt;
}

} // namespace ombrax
