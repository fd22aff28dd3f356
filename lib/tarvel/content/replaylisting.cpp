/*
 * Builds the form body that asks the replay server for a list, and turns its reply into entries.
 * The reply is repaired to valid UTF-8, parsed without exceptions, then read row by row through
 * helpers that yield an empty string for a missing or mistyped field. An engaged but empty result
 * means a list with no usable rows, while nullopt means that no list came.
 */
#include "lib/tarvel/content/replaylisting.hpp"

#include "lib/util/stringutil.hpp"
#include "lib/util/userdata.hpp"
#include "platform/http.hpp"
#include "platform/utf8.hpp"

#include <nlohmann/json.hpp>

namespace ombrax {
namespace {

using nlohmann::json;

constexpr int LONGEST_FIELD = 64; // characters
// Indexed by the server's code minus one. HARD stands last because its code is 5, as in the
// category queries.
constexpr std::array<std::string_view, 5> DIFFICULTY_LABELS{"EASY", "NORMAL", "VERYHARD", "INSANE", "HARD"};

// Cuts one character off the front of `text`, which must not be empty. What the decoder consumed
// is the difference in length. The result may point into the caller's text, so it must not outlive
// it.
std::string_view takeCharacter(std::string_view& text) {
    const std::string_view before = text;
    if (platform::takeCodePoint(text) == platform::REPLACEMENT_CHARACTER) return "\uFFFD";
    return before.substr(0, before.size() - text.size());
}

// One name in a foreign encoding must not cost the whole list, which the JSON reader would refuse.
std::string validUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) valid += takeCharacter(text);
    return valid;
}

std::string shortLine(std::string_view text) {
    std::string line;
    // Counts code points, not bytes, so a line of 64 characters may take up to 256 bytes and is
    // never cut inside one.
    for (int count = 0; count < LONGEST_FIELD && !text.empty(); ++count) {
        const std::string_view character = takeCharacter(text);
        // Control characters such as a line feed become spaces. Without the cast, where char is
        // signed, the lead byte of a multi-byte character would be negative and count as one too.
        line += static_cast<unsigned char>(character[0]) < ' ' ? " " : character;
    }
    return line;
}

std::string textField(const json& entry, const char* name) {
    // On a value that is not an object, find gives end(), so a stray number in the list reads as a
    // row without an id and is skipped.
    const auto field = entry.find(name);
    return field != entry.end() && field->is_string() ? field->get<std::string>() : "";
}

// Servers send numbers as numbers or as texts.
std::string numberField(const json& entry, const char* name) {
    const auto field = entry.find(name);
    if (field == entry.end() || !field->is_number()) return textField(entry, name);
    return field->is_number_integer() ? field->dump() : numberText(field->get<double>());
}

std::string difficultyLabel(std::string_view code) {
    // "3" gives index 2, VERYHARD; "", "0" and "10" give a blank label.
    if (code.size() != 1 || code[0] < '1' || code[0] > '5') return "";
    return std::string(DIFFICULTY_LABELS[static_cast<std::size_t>(code[0] - '1')]);
}

} // namespace

std::string replayListRequest(const ReplayCategory& category, std::string_view revision, const UserData& user) {
    std::string body = "limit=" + std::to_string(REPLAY_LIST_LIMIT) + "&page=0&revision=";
    body += revision;
    if (category.id == MY_REPLAY) return body + "&id=" + platform::percentEncode(user.userIDText());
    // The query goes in unencoded, as it already holds its own "&" and "=".
    if (category.id != MY_FRIENDS) return body.append("&").append(category.query);
    if (user.friendID.empty()) return body + "&gcids[0]=nofriend";
    for (std::size_t i = 0; i < user.friendID.size(); ++i) {
        body += "&gcids[" + std::to_string(i) + "]=" + platform::percentEncode(user.friendID[i]);
    }
    return body;
}

std::optional<std::vector<ReplayListEntry>> parseReplayList(std::string_view reply) {
    // With exceptions off, broken JSON gives a discarded value, which is neither object nor array
    // and so ends as nullopt below.
    const json list = json::parse(validUtf8(reply), nullptr, false);
    std::vector<ReplayListEntry> entries;
    if (list.is_object() && textField(list, "result") != "error") return entries;
    if (!list.is_array()) return {};

    for (const json& entry : list) {
        std::string id = numberField(entry, "id");
        if (id.empty()) continue;
        entries.push_back({.id = std::move(id),
                           .name = shortLine(textField(entry, "name")),
                           .difficulty = difficultyLabel(numberField(entry, "difficulty")),
                           .score = shortLine(numberField(entry, "score")),
                           .datetime = shortLine(textField(entry, "datetime"))});
        // Tested after the push, so rows skipped for want of an id do not use up the limit.
        if (entries.size() == REPLAY_LIST_LIMIT) break;
    }
    return entries;
}

} // namespace ombrax
