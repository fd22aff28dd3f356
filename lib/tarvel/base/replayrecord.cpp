#include "lib/tarvel/base/replayrecord.hpp"

#include "lib/util/stringutil.hpp"
#include "platform/jsontext.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace ombrax {
namespace {

using nlohmann::json;
using Inputs = std::vector<FrameInput>;

constexpr std::size_t FRAMES_IN_A_DAY = std::size_t{24} * 60 * 60 * 60;
constexpr int LAST_STAGE_ID = 3;

struct Marker {
    std::string_view text;
    std::size_t frames;
};
constexpr std::array<Marker, 4> MARKERS{{{"100N", 100}, {"10N", 10}, {"5N", 5}, {"N", 1}}};

std::string stageKey(int id) {
    return "stage" + std::to_string(id);
}

// `entryOf` gives null for a frame in which nothing happened.
json writeList(const Inputs& inputs, json (*entryOf)(const FrameInput&)) {
    json list = json::array();
    std::size_t idle = 0;
    const auto flush = [&] {
        for (const Marker& marker : MARKERS) {
            for (; idle >= marker.frames; idle -= marker.frames) list.push_back(marker.text);
        }
    };
    for (const FrameInput& input : inputs) {
        if (json entry = entryOf(input); entry.is_null()) {
            ++idle;
        } else {
            flush();
            list.push_back(std::move(entry));
        }
    }
    flush();
    return list;
}

// With at most 14 significant digits, and a whole number without a point.
json writeNumber(double value) {
    return json::parse(numberText(value));
}

std::optional<int> readWhole(const json& value, int min, int max) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    if (number < min || number > max || number != std::floor(number)) return std::nullopt;
    return static_cast<int>(number);
}

// Hands every entry that is not a marker to `store` with its frame's input. A missing list is an empty one.
template <class Store>
bool readList(const json& stage, const char* key, std::size_t maxFrames, Inputs& inputs, Store store) {
    if (!stage.contains(key)) return true;
    if (!stage[key].is_array()) return false;
    std::size_t frames = 0;
    for (const json& entry : stage[key]) {
        const auto* text = entry.get_ptr<const std::string*>();
        const auto marker = text ? std::ranges::find(MARKERS, *text, &Marker::text) : MARKERS.end();
        frames += marker == MARKERS.end() ? 1 : marker->frames;
        if (frames > maxFrames) return false;
        if (frames > inputs.size()) inputs.resize(frames);
        if (marker == MARKERS.end() && !store(entry, inputs[frames - 1])) return false;
    }
    return true;
}

bool readInputs(const json& stage, std::size_t maxFrames, Inputs& inputs) {
    const auto coordinate = [](std::int16_t FrameInput::*field, int max) {
        return [=](const json& entry, FrameInput& input) {
            input.*field = static_cast<std::int16_t>(readWhole(entry, 10, max).value_or(0));
            return input.*field != 0;
        };
    };
    const auto button = [](const json& entry, FrameInput& input) {
        if (entry.is_boolean()) input.button1 = entry.get<bool>();
        return entry.is_boolean();
    };
    return readList(stage, "posx", maxFrames, inputs, coordinate(&FrameInput::posx, 390)) &&
           readList(stage, "posy", maxFrames, inputs, coordinate(&FrameInput::posy, 230)) &&
           readList(stage, "button1", maxFrames, inputs, button) &&
           std::ranges::all_of(inputs, [](const FrameInput& input) { return (input.posx == 0) == (input.posy == 0); });
}

bool readRandomChecks(const json& stage, std::vector<int>& checks) {
    if (!stage.contains("randomcheck")) return true;
    const json& list = stage["randomcheck"];
    if (!list.is_array() || list.size() > FRAMES_IN_A_DAY / 300) return false;
    for (const json& entry : list) {
        const std::optional<int> number = readWhole(entry, 0, 10000);
        if (!number) return false;
        checks.push_back(*number);
    }
    return true;
}

bool readHeader(const json& record, ReplayRecord::Header& header) {
    if (!record.is_object() || !record.contains("difficulty")) return false;
    const std::optional<int> code = readWhole(record["difficulty"], 1, 5);
    if (!code) return false;
    header.difficulty = static_cast<Difficulty>(*code);
    if (record.contains("remain")) {
        header.remain = readWhole(record["remain"], 0, 99);
        if (!header.remain) return false;
    }
    // The rest does not affect playback.
    for (const auto& [key, value] : record.items()) {
        if (key == "revision" && value.is_string()) value.get_to(header.revision);
        if (key == "userName" && value.is_string()) value.get_to(header.userName);
        if (key == "seed" && value.is_number()) value.get_to(header.seed);
        if (key == "score" && value.is_number()) value.get_to(header.score);
    }
    return true;
}

} // namespace

std::string writeReplayText(const ReplayRecord& record) {
    const ReplayRecord::Header& header = record.header;
    json text;
    text["header"] = {{"revision", header.revision},
                      {"seed", writeNumber(header.seed)},
                      {"difficulty", codeOf(header.difficulty)},
                      {"score", writeNumber(header.score)},
                      {"userName", header.userName}};
    if (header.remain) text["header"]["remain"] = *header.remain;
    for (const auto& [id, stage] : record.stages) {
        json& lists = text[stageKey(id)];
        using In = const FrameInput&;
        lists["posx"] = writeList(stage.inputs, [](In input) { return input.hasTarget() ? json(input.posx) : json(); });
        lists["posy"] = writeList(stage.inputs, [](In input) { return input.hasTarget() ? json(input.posy) : json(); });
        lists["button1"] =
            writeList(stage.inputs, [](In input) { return input.button1 ? json(*input.button1) : json(); });
        lists["randomcheck"] = stage.randomcheck;
    }
    return platform::jsonText(text);
}

std::optional<ReplayRecord> readReplayText(std::string_view text) {
    const json parsed = json::parse(text, nullptr, false);
    ReplayRecord record;
    if (!parsed.is_object() || !parsed.contains("header") || !readHeader(parsed["header"], record.header)) return {};
    std::size_t framesLeft = FRAMES_IN_A_DAY;
    for (int id = 1; id <= LAST_STAGE_ID; ++id) {
        const auto lists = parsed.find(stageKey(id));
        if (lists == parsed.end()) continue;
        ReplayRecord::Stage& stage = record.stages[id];
        if (!lists->is_object() || !readInputs(*lists, framesLeft, stage.inputs)) return {};
        if (!readRandomChecks(*lists, stage.randomcheck)) return {};
        framesLeft -= stage.inputs.size();
    }
    return record;
}

} // namespace ombrax
