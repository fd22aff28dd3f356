/*
 * Turns a ReplayRecord into JSON text and back. The writer makes one list for each kind of input
 * in a stage and folds runs of idle frames into markers. To read, the same Reader class goes over
 * the text twice, and both runs apply the same checks to keys and values: the first run counts the
 * frames of the stages, the second uses those counts to size the lists and fills them. A Reader is
 * a small state machine: a key sets where the next value belongs, and the value is then checked
 * and stored there.
 */
#include "lib/tarvel/base/replayrecord.hpp"

#include "lib/util/stringutil.hpp"
#include "platform/jsonstream.hpp"
#include "platform/jsontext.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace ombrax {
namespace {

using nlohmann::json;
using Inputs = std::vector<FrameInput>;

// Stages 1 to 3 are read; a key such as "stage4" is treated as an unknown one.
constexpr int LAST_STAGE_ID = 3;

// A list entry that stands for this many idle frames in a row.
struct Marker {
    std::string_view text;
    std::size_t frames;
};
// The order from large to small matters, as writeList() takes as many of each as fit before it
// goes on. The last marker must stand for 1 frame, so that no idle frame is left over: 117 is
// written as "100N", "10N", "5N", "N", "N".
constexpr std::array<Marker, 4> MARKERS{{{"100N", 100}, {"10N", 10}, {"5N", 5}, {"N", 1}}};

std::string stageKey(int id) {
    return "stage" + std::to_string(id);
}

// `entryOf` gives null for a frame in which nothing happened.
json writeList(const Inputs& inputs, json (*entryOf)(const FrameInput&)) {
    json list = json::array();
    std::size_t idle = 0;
    // Writes out the idle frames counted so far and leaves the count at 0, ready for the next run.
    const auto flush = [&] {
        for (const Marker& marker : MARKERS) {
            for (; idle >= marker.frames; idle -= marker.frames) list.push_back(marker.text);
        }
    };
    for (const FrameInput& input : inputs) {
        if (json entry = entryOf(input); entry.is_null()) {
            ++idle;
        } else {
            // The idle run comes before this entry in time, so it has to be written first. Seven
            // idle frames and then a 200 give "5N", "N", "N", 200.
            flush();
            list.push_back(std::move(entry));
        }
    }
    // A run at the end is written too, so that the list covers all frames of the stage and the
    // reader finds the same length again.
    flush();
    return list;
}

// With at most 14 significant digits, and a whole number without a point.
json writeNumber(double value) {
    return json::parse(numberText(value));
}

// The range is tested before the cast, because casting a double that an int cannot hold is
// undefined. NaN passes both range tests but differs from its own floor, so it is refused as well,
// as is 3.5.
std::optional<int> readWhole(double number, int min, int max) {
    if (number < min || number > max || number != std::floor(number)) return std::nullopt;
    return static_cast<int>(number);
}

// Reads a replay text as it streams past, without a tree of it, so that what a text can make it hold is no more than
// the record and one string. It reads twice: first to check the text and count each stage's frames, then to fill the
// record, whose lists are then made to their size at once. Of a key that it reads, a second one is refused.
class Reader final : public platform::JsonHandler {
public:
    // Without the sizes that a first reading counted, it only checks the text and counts.
    Reader(ReplayRecord& record, const std::map<int, std::size_t>* sizes, bool isStrict)
        : record_(record), sizes_(sizes), isFilling_(sizes != nullptr), isStrict_(isStrict) {}

    // Whether the text was whole and the record is one that a game could have written.
    [[nodiscard]] bool isComplete() const {
        if (!hasHeader_ || !hasDifficulty_) return false;
        // The counting run stores no inputs, so the test of the targets below has to wait for the
        // filling run. The two coordinates come from separate lists, and a frame must have both or
        // neither: hasTarget() looks at posx alone.
        if (!isFilling_) return true;
        return std::ranges::all_of(record_.stages, [](const auto& stage) {
            return std::ranges::all_of(stage.second.inputs,
                                       [](const FrameInput& input) { return (input.posx == 0) == (input.posy == 0); });
        });
    }

    // The frames of each stage, so far.
    [[nodiscard]] const std::map<int, std::size_t>& frames() const { return frames_; }

    bool null() override { return scalar(Scalar{}); }
    bool boolean(bool value) override { return scalar({.isBoolean = true, .boolean = value}); }
    bool number(double value) override { return scalar({.number = value}); }
    // The pointer refers to the caller's string and is used during this call only; what the record
    // keeps is copied.
    bool string(std::string& value) override { return scalar({.text = &value}); }
    bool startObject() override { return open(true); }
    bool startArray() override { return open(false); }
    bool endObject() override { return close(); }
    bool endArray() override { return close(); }

    // Decides where the next value goes; false refuses the text. The target is first set to
    // Skipped, so the value of an unknown key is passed over unless claim() sets another place.
    bool key(std::string& name) override {
        if (skipped_ > 0) return true;
        next_ = Place::Skipped;
        if (place_ == Place::Top) {
            if (name == "header") return claim(hasHeader_, Place::Header);
            for (int id = 1; id <= LAST_STAGE_ID; ++id) {
                if (name != stageKey(id)) continue;
                stageId_ = id;
                return claim(seenStages_[static_cast<std::size_t>(id - 1)], Place::Stage);
            }
        } else if (place_ == Place::Header) {
            // Header values are told apart by this name and not by next_, since they share one
            // place. Insertion into the set fails for a key seen before, which refuses a
            // duplicate.
            field_ = name;
            const bool isRead = std::ranges::find(HEADER_KEYS, name) != std::end(HEADER_KEYS);
            if (!isRead) return !isStrict_;
            return headerFields_.insert(name).second;
        } else if (place_ == Place::Stage) {
            for (std::size_t i = 0; i < std::size(STAGE_KEYS); ++i) {
                if (name != STAGE_KEYS[i]) continue;
                // The index becomes the List value directly, which is why both must keep the same
                // order.
                list_ = static_cast<List>(i);
                return claim(seenLists_[i], Place::List);
            }
        }
        return !isStrict_;
    }

private:
    // Where the reader stands. Before is outside the outermost object, and so also holds after
    // that object has closed; Skipped serves as a value of next_.
    enum class Place { Before, Top, Header, Stage, List, Skipped };
    enum class List { Posx, Posy, Button1, Shoot, Randomcheck }; // in the order of STAGE_KEYS

    // A value of any simple type. For a null nothing is set, so a list refuses it.
    struct Scalar {
        const std::string* text = nullptr;
        std::optional<double> number;
        bool isBoolean = false;
        bool boolean = false;
    };

    // The value after this key goes to that place, once.
    bool claim(bool& isSeen, Place place) {
        // Marks the key as seen and tests the earlier mark in one step, so a second one is
        // refused.
        if (std::exchange(isSeen, true)) return false;
        next_ = place;
        return true;
    }

    bool skip() {
        ++skipped_;
        return true;
    }

    bool open(bool isObject) {
        // Inside a skipped value every opening adds a level and close() takes one off. For an
        // unknown key with the value {"a": [1]} the depth goes 1, 2, 1, 0, and normal reading
        // resumes at 0.
        if (skipped_ > 0) return skip();
        switch (place_) {
        case Place::Before: place_ = Place::Top; return isObject;
        case Place::Top:
            if (next_ == Place::Skipped) return skip();
            if (!isObject) return false;
            // Only the header or a stage can be next here, because those are the places that
            // claim() is given at this level.
            place_ = next_;
            enterStage();
            return true;
        // A nested value in the header is passed over, except in a strict reading or for the two
        // fields that playback depends on. The call to skip() stands last so that the depth grows
        // only when the value is allowed.
        case Place::Header: return !isStrict_ && field_ != "difficulty" && field_ != "remain" && skip();
        case Place::Stage:
            if (next_ == Place::Skipped) return skip();
            if (isObject) return false;
            place_ = Place::List;
            // Each list starts again at the stage's first frame.
            listFrames_ = 0;
            return true;
        default: return false; // no entry of a list holds more
        }
    }

    bool close() {
        if (skipped_ > 0) {
            --skipped_;
            return true;
        }
        // A list closes into its stage and the outermost object into Before; the header and a
        // stage both close into Top.
        place_ = place_ == Place::List ? Place::Stage : place_ == Place::Top ? Place::Before : Place::Top;
        next_ = Place::Skipped;
        return true;
    }

    void enterStage() {
        if (place_ != Place::Stage) return;
        // The marks apply to one stage, so the next stage may use the same list keys.
        seenLists_ = {};
        stage_ = &record_.stages[stageId_];
        if (isFilling_) {
            // A stage whose lists hold no inputs was never counted, so it is not found and gets
            // size 0.
            const auto counted = sizes_->find(stageId_);
            const std::size_t size = counted == sizes_->end() ? 0 : counted->second;
            stage_->inputs.reserve(size);
            // 900 frames make room for 4 checks. The upper limit is the number that
            // readRandomCheck() accepts.
            stage_->randomcheck.reserve(std::min(size / 300 + 1, FRAMES_IN_A_DAY / 300));
        }
    }

    bool scalar(const Scalar& value) {
        if (skipped_ > 0) return true;
        switch (place_) {
        // A header or a stage must be an object, so a simple value is accepted here only under an
        // unknown key.
        case Place::Top: return next_ == Place::Skipped;
        case Place::Header: return readHeaderField(value);
        case Place::Stage: return next_ == Place::Skipped;
        case Place::List: return list_ == List::Randomcheck ? readRandomCheck(value) : readInput(value);
        default: return false;
        }
    }

    bool readHeaderField(const Scalar& value) {
        ReplayRecord::Header& header = record_.header;
        if (field_ == "difficulty" || field_ == "remain") {
            const bool isDifficulty = field_ == "difficulty";
            // Difficulty must be a whole number from 1 to 5 and remain one from 0 to 99, in a
            // strict reading or not.
            const std::optional<int> whole =
                value.number ? readWhole(*value.number, isDifficulty ? 1 : 0, isDifficulty ? 5 : 99) : std::nullopt;
            if (!whole) return false;
            if (isDifficulty) {
                header.difficulty = static_cast<Difficulty>(*whole);
                hasDifficulty_ = true;
            } else {
                header.remain = *whole;
            }
        } // The rest does not affect playback.
        const bool isText = field_ == "revision" || field_ == "userName";
        // In a reading that is not strict, a value of the wrong type is ignored and the field
        // keeps its default.
        if (isStrict_ && (isText ? value.text == nullptr : !value.number)) return false;
        if (value.text && field_ == "revision") header.revision = *value.text;
        if (value.text && field_ == "userName") header.userName = *value.text;
        if (value.number && field_ == "seed") header.seed = *value.number;
        if (value.number && field_ == "score") header.score = *value.number;
        return true;
    }

    bool readInput(const Scalar& value) {
        const auto marker = value.text ? std::ranges::find(MARKERS, *value.text, &Marker::text) : MARKERS.end();
        // The position moves before anything is stored, by the length of a marker or by 1. After
        // "10N" a value of 200 brings it to 11, which is index 10 and thus frame 11.
        listFrames_ += marker == MARKERS.end() ? 1 : marker->frames;
        std::size_t& stageFrames = frames_[stageId_];
        // A stage is as long as its longest list, and only growth adds to the total. If posx
        // covers 120 frames, a shoot list of 50 adds nothing and one of 130 adds 10. The total
        // over the stages is checked before the list is resized, which bounds the memory that a
        // text can claim.
        if (listFrames_ > stageFrames) {
            totalFrames_ += listFrames_ - stageFrames;
            stageFrames = listFrames_;
            if (totalFrames_ > FRAMES_IN_A_DAY) return false;
            if (isFilling_) stage_->inputs.resize(stageFrames);
        }
        if (marker != MARKERS.end()) return true;
        FrameInput ignored;
        // The counting run writes to a dummy, so that it checks the values in the same way without
        // storing them.
        FrameInput& input = isFilling_ ? stage_->inputs[listFrames_ - 1] : ignored;
        if (list_ == List::Button1 || list_ == List::Shoot) {
            (list_ == List::Button1 ? input.button1 : input.shoot) = value.boolean;
            return value.isBoolean;
        }
        const bool isX = list_ == List::Posx;
        // Accepted targets run from 10 to 390 across and from 10 to 230 down, so the 0 that means
        // no move cannot come from an entry.
        const std::optional<int> whole = value.number ? readWhole(*value.number, 10, isX ? 390 : 230) : std::nullopt;
        (isX ? input.posx : input.posy) = static_cast<std::int16_t>(whole.value_or(0));
        return whole.has_value();
    }

    bool readRandomCheck(const Scalar& value) {
        const std::optional<int> number = value.number ? readWhole(*value.number, 0, 10000) : std::nullopt;
        // The limit is 5184000 / 300 = 17280 checks for a stage; listFrames_ counts checks here
        // instead of frames.
        if (!number || ++listFrames_ > FRAMES_IN_A_DAY / 300) return false;
        if (isFilling_) stage_->randomcheck.push_back(*number);
        return true;
    }

    ReplayRecord& record_;
    const std::map<int, std::size_t>* sizes_;
    bool isFilling_;
    bool isStrict_;
    std::map<int, std::size_t> frames_;
    Place place_ = Place::Before;
    Place next_ = Place::Skipped; // for the value after the last key
    std::size_t skipped_ = 0;     // depth in a value that is not read
    bool hasHeader_ = false;
    bool hasDifficulty_ = false;
    std::set<std::string, std::less<>> headerFields_;
    std::string field_;
    std::array<bool, LAST_STAGE_ID> seenStages_{};
    std::array<bool, std::size(STAGE_KEYS)> seenLists_{};
    int stageId_ = 0;
    ReplayRecord::Stage* stage_ = nullptr;
    List list_ = List::Posx;
    std::size_t listFrames_ = 0; // or random checks
    std::size_t totalFrames_ = 0;
};

} // namespace

std::string writeReplayText(const ReplayRecord& record) {
    const ReplayRecord::Header& header = record.header;
    json text;
    text["header"] = {{"revision", header.revision},
                      {"seed", writeNumber(header.seed)},
                      {"difficulty", codeOf(header.difficulty)},
                      {"score", writeNumber(header.score)},
                      {"userName", header.userName}};
    // The key is left out when there is no value, and the reader then leaves the field empty.
    if (header.remain) text["header"]["remain"] = *header.remain;
    for (const auto& [id, stage] : record.stages) {
        json& lists = text[stageKey(id)];
        using In = const FrameInput&;
        // Both coordinates depend on hasTarget(), so the two lists have their idle runs at the
        // same frames.
        lists["posx"] = writeList(stage.inputs, [](In input) { return input.hasTarget() ? json(input.posx) : json(); });
        lists["posy"] = writeList(stage.inputs, [](In input) { return input.hasTarget() ? json(input.posy) : json(); });
        // A change to off is written as false; null, and with it an idle frame, stands for no
        // change at all.
        lists["button1"] =
            writeList(stage.inputs, [](In input) { return input.button1 ? json(*input.button1) : json(); });
        // A stage that fired throughout, as every stage of a game with the shoot button hidden does, writes no list.
        if (std::ranges::any_of(stage.inputs, [](In input) { return input.shoot.has_value(); })) {
            lists["shoot"] =
                writeList(stage.inputs, [](In input) { return input.shoot ? json(*input.shoot) : json(); });
        }
        // Checks are written as plain numbers without markers, since their list does not follow
        // the frames.
        lists["randomcheck"] = stage.randomcheck;
    }
    return platform::jsonText(text);
}

std::optional<ReplayRecord> readReplayText(std::string_view text, bool isStrict) {
    // This record is a throwaway that the first run needs as a target. What is used from that run
    // is its verdict and its counts.
    ReplayRecord counted;
    Reader counting(counted, nullptr, isStrict);
    if (!platform::streamJson(text, counting, MAX_HEADER_BYTES) || !counting.isComplete()) return {};
    ReplayRecord record;
    // The second reader keeps a pointer to the counts inside the first, so the first must live
    // until this run is over.
    Reader filling(record, &counting.frames(), isStrict);
    if (!platform::streamJson(text, filling, MAX_HEADER_BYTES) || !filling.isComplete()) return {};
    return std::optional<ReplayRecord>(std::move(record));
}

} // namespace ombrax
