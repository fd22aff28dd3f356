/*
 * Writes JSON values into typed members of the settings object and of Param, chosen by name.
 * Constant tables pair each member's name with a small function, and the member's type selects the
 * read overload that converts and checks the value. Keys that need the rig or a check against
 * other data are handled by name before a table is searched. A name or value that does not fit
 * ends in an exception.
 */
#include "tools/drive/fields.hpp"

#include "tools/drive/rig.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace ombrax::drive {
namespace {

using nlohmann::json;

// The fallback for types without an overload of their own below; an overload that names the type
// exactly is preferred to it.
template <class T>
void read(T& field, const json& value) {
    field = value.get<T>();
}

// The library's own conversion drops a fraction, and is undefined past the range.
int readInteger(const json& value) {
    using Limits = std::numeric_limits<int>;
    // Anything but a number becomes NaN, which fails both comparisons below, so one negated test
    // refuses it together with values out of range.
    const double number = value.is_number() ? value.get<double>() : std::nan("");
    // 2.0 passes and gives 2, while 2.5 is refused because its floor is 2.
    if (!(number >= Limits::min() && number <= Limits::max()) || number != std::floor(number)) {
        throw std::runtime_error(value.dump() + " is not a whole number from " + std::to_string(Limits::min()) +
                                 " to " + std::to_string(Limits::max()));
    }
    return static_cast<int>(number);
}

void read(int& field, const json& value) {
    field = readInteger(value);
}

void read(std::vector<double>& field, const json& value) {
    // A bare number stands for a list of one: 5 and [5] both give a single 5.0.
    field = value.is_array() ? value.get<std::vector<double>>() : std::vector{value.get<double>()};
}

void read(GunbitColor& field, const json& value) {
    using enum GunbitColor;
    const std::map<std::string, GunbitColor> colors{{"BLUE", BLUE}, {"RED", RED}, {"GREEN", GREEN}, {"YELLOW", YELLOW}};
    const auto found = colors.find(value.get<std::string>());
    if (found == colors.end()) throw std::runtime_error("no gunbit colour is called " + value.dump());
    field = found->second;
}

// Takes the numeric code, not a name: codeOf is applied to each entry of DIFFICULTIES until one
// equals the number.
void read(Difficulty& field, const json& value) {
    const auto* found = std::ranges::find(DIFFICULTIES, readInteger(value), codeOf);
    if (found == DIFFICULTIES.end()) throw std::runtime_error("no difficulty has the code " + value.dump());
    field = *found;
}

void read(ContentType& field, const json& value) {
    const auto type = findType<ContentType>(value.get<std::string>());
    if (!type) throw std::runtime_error("no screen is called " + value.dump());
    field = *type;
}

// Must stay below the overloads it relies on. For an int, only those declared above are found, and
// without them the call would fall to the general template, which drops a fraction.
template <class T>
void read(std::optional<T>& field, const json& value) {
    read(field.emplace(), value);
}

template <class Record>
struct NamedField {
    std::string_view name;
    // FIELD's lambda captures nothing, so it converts to this plain pointer, which also fixes its
    // auto parameter as Record. One macro can thus fill constexpr tables for different records.
    void (*write)(Record& record, const json& value);
};

// clang-format off
#define FIELD(name) {#name, [](auto& record, const json& value) { read(record.name, value); }}
// clang-format on

constexpr NamedField<Env> SETTINGS[] = {
    FIELD(server),        FIELD(howtoUrl),     FIELD(officialUrl),  FIELD(buyUrl),        FIELD(revision),
    FIELD(ui_revision),   FIELD(r_seed),       FIELD(isHitVisible), FIELD(isDebugFrame),  FIELD(isNoDeath),
    FIELD(isDebugWeapon), FIELD(isShortStage), FIELD(isHighSpeed),  FIELD(isHighSpeedBy), FIELD(isHiddenAd),
    FIELD(isDebugMode),   FIELD(startContent), FIELD(difficulty),   FIELD(isHigh),
};

// baseins is absent because its value is an object's id, which only the rig can resolve; readParam
// deals with it.
constexpr NamedField<Param> PARAMS[] = {
    FIELD(a),           FIELD(aim_myship),   FIELD(angle),
    FIELD(angle_err),   FIELD(angle_margin), FIELD(asset),
    FIELD(b),           FIELD(color),        FIELD(distance),
    FIELD(gid),         FIELD(gunbitid),     FIELD(h),
    FIELD(img),         FIELD(isAdd),        FIELD(isAlert),
    FIELD(isBoss),      FIELD(isGround),     FIELD(isScrolled),
    FIELD(l),           FIELD(lostframe),    FIELD(manualRemove),
    FIELD(moves),       FIELD(nosound),      FIELD(num),
    FIELD(r),           FIELD(radius),       FIELD(rotate),
    FIELD(rotatespeed), FIELD(rotation),     FIELD(rspeed),
    FIELD(scale),       FIELD(score),        FIELD(scx),
    FIELD(scy),         FIELD(sinspeed),     FIELD(speed),
    FIELD(speed_err),   FIELD(sx),           FIELD(sy),
    FIELD(t),           FIELD(time),         FIELD(total),
    FIELD(tx),          FIELD(ty),           FIELD(type),
    FIELD(vector),      FIELD(vertical),     FIELD(w),
};

#undef FIELD

template <class Record, std::size_t Count>
void write(Record& record, const NamedField<Record> (&fields)[Count], std::string_view name, const json& value) {
    const auto* field = std::ranges::find(fields, name, &NamedField<Record>::name);
    if (field == std::end(fields)) throw std::runtime_error("no field is called " + std::string(name));
    field->write(record, value);
}

// The record passes over a value that cannot work, so the outcome is looked at.
void setUserData(UserData& userData, const std::string& key, const json& value) {
    userData.merge({{key, value}});
    // A key that toJson does not hold reads as null here, and so differs from any other value that
    // was asked for.
    if (userData.toJson().value(key, json()) != value) throw std::runtime_error(key + " cannot be " + value.dump());
}

} // namespace

void setSetting(Rig& rig, std::string_view key, const json& value) {
    constexpr std::string_view USER_DATA = "userData.";
    Env& env = rig.app.env;
    if (key.starts_with(USER_DATA)) {
        setUserData(env.userData, std::string(key.substr(USER_DATA.size())), value);
    } else if (key == "isTrial") {
        env.setTrial(value.get<bool>());
    } else if (key == "startStage") {
        const int stage = readInteger(value);
        if (stage < 1 || stage > env.stageTotal()) throw std::runtime_error("there is no stage " + value.dump());
        env.startStage = stage;
    } else if (key == "stageData") {
        const auto stages = value.get<std::vector<std::string>>();
        if (stages.empty()) throw std::runtime_error("stageData names no stage");
        // Every name is checked before the list is stored, so one unknown stage leaves the present
        // list whole.
        for (const std::string& stage : stages) {
            if (!rig.app.classes.stages.contains(stage)) throw std::runtime_error("no stage is called " + stage);
        }
        env.stageData = stages;
    } else {
        write(env, SETTINGS, key, value);
    }
}

Param readParam(const Rig& rig, const json& record) {
    if (!record.is_object()) throw std::runtime_error("the options must be a JSON object");
    // Filled as a local, so an entry that throws discards the entries read before it and the
    // caller never gets half a record.
    Param param;
    for (const auto& entry : record.items()) {
        if (entry.key() == "baseins") {
            param.baseins = rig.object(readInteger(entry.value()));
        } else {
            write(param, PARAMS, entry.key(), entry.value());
        }
    }
    return param;
}

} // namespace ombrax::drive
