/*
 * Serves the replay calls of the game: handing out a user id, saving, loading and listing. Each
 * call but the first reads its form through Fields, which throws at a bad field, and
 * answerReplayRequest turns that into a 400. A save passes the form's checks, then the address's
 * upload allowance, then the judge, and only then reaches the store. The views in claims, uploads
 * and queries point into the parsed form, so Fields must outlive them.
 */
#include "services/replayapi.hpp"

#include "platform/ascii.hpp"
#include "platform/crypto.hpp"
#include "platform/http.hpp"
#include "platform/jsontext.hpp"
#include "platform/utf8.hpp"
#include "services/judge.hpp"
#include "services/replaystore.hpp"
#include "services/uploadlimit.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace services {
namespace {

using nlohmann::json;

// Sent as hexadecimal, so the client gets 32 characters, well within MAX_TEXT_BYTES when it sends
// them back.
constexpr std::size_t USER_ID_BYTES = 16;
constexpr std::size_t MAX_TEXT_BYTES = 256;
constexpr std::ptrdiff_t MAX_FIELDS = 2000; // room for a long list of friends
constexpr int MAX_DIFFICULTY = 5;
constexpr int MAX_LIMIT = 100;
// Rows that a listing may pass over before those it shows: every one passed over is read.
constexpr int MOST_ROWS_SKIPPED = 10'000;
// Below 2^53, about 9.007e15, so every whole score in range is held exactly by a double.
constexpr double MAX_SCORE = 1e15;
constexpr std::size_t LONGEST_NAME = 64; // characters, as many as the replay list shows
// What a player without friends asks for in their place.
constexpr std::string_view NO_FRIEND = "nofriend";

// Not a std::exception, so a handler for those would let it by; answerReplayRequest has to catch
// it.
struct BadField {
    std::string reason;
};

BadField badField(std::string_view name) {
    return {"the form's " + std::string(name) + " is missing or out of bounds"};
}

// Reads the fields of a form. Throws BadField at one that is absent or out of bounds.
class Fields {
public:
    explicit Fields(std::string_view body) {
        // Separators are counted before anything is parsed, so an overlong form costs one scan and
        // no allocation of fields. 2000 of them still pass, which is up to 2001 fields.
        if (std::ranges::count(body, '&') > MAX_FIELDS) throw BadField{"the form has too many fields"};
        form_ = platform::parseForm(body);
    }

    [[nodiscard]] bool has(std::string_view name) const { return platform::findField(form_, name) != nullptr; }

    // The view points into form_ and lasts only as long as this object. The bound is inclusive: by
    // default 256 bytes pass and 257 throw.
    [[nodiscard]] std::string_view text(std::string_view name, std::size_t maxBytes = MAX_TEXT_BYTES) const {
        const std::string* value = platform::findField(form_, name);
        if (!value || value->size() > maxBytes) throw badField(name);
        return *value;
    }

    template <class Number>
    [[nodiscard]] Number number(std::string_view name, Number least, Number most) const {
        const auto value = platform::parseNumber<Number>(text(name));
        // Written as a negated "in range" because comparisons with NaN are false: "below least or
        // above most" would let NaN through.
        if (!value || !(*value >= least && *value <= most)) throw badField(name);
        return *value;
    }

    // The values of "name[0]", "name[1]" and so on; empty when there is none.
    [[nodiscard]] std::optional<std::vector<std::string_view>> list(const std::string& name) const {
        std::optional<std::vector<std::string_view>> values;
        for (const auto& [key, value] : form_) {
            // The index is not read: "gcids[7]" counts like "gcids[0]", and values come in the
            // order the form is walked. A bare "gcids" is passed over.
            if (!key.starts_with(name + '[')) continue;
            if (!values) values.emplace();
            values->push_back(value);
        }
        return values;
    }

private:
    platform::Form form_;
};

Reply jsonReply(const json& value) {
    return {.body = platform::jsonText(value)};
}

// Cut at a character's end.
std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) platform::takeCodePoint(rest);
    // What was taken off the front is the difference in size: two characters of "éab" use 3 of its
    // 4 bytes, so the first 3 are returned.
    return text.substr(0, text.size() - rest.size());
}

// Any user id is taken: a player who got none yet, or got it from another server, may still upload.
Reply save(const ReplayDesk& desk, Shelf shelf, const Fields& fields, const std::string& address) {
    // Fields are read in the order written, so the first bad one is the one named in the refusal.
    // Name and data have no bound of their own here.
    const Claim claim{.revision = shelf.revision,
                      .name = fields.text("name", std::string::npos),
                      .score = fields.number("score", 0.0, MAX_SCORE),
                      .difficulty = fields.number("difficulty", 1, MAX_DIFFICULTY),
                      .data = fields.text("data", std::string::npos)};
    // The judge gets the whole name, but the store gets at most LONGEST_NAME characters of it.
    Upload upload{.userId = fields.text("id"),
                  .name = firstCharacters(claim.name, LONGEST_NAME),
                  .score = claim.score,
                  .difficulty = claim.difficulty,
                  .data = claim.data};
    if (fields.has("gcid") && fields.text("gcid") != NO_FRIEND) upload.gcid = fields.text("gcid");
    if (upload.userId.empty()) return refusal(BAD_REQUEST, "the form has no user id");
    if (claim.score != std::floor(claim.score)) return refusal(BAD_REQUEST, "the form's score is no whole number");
    // Taken after the form's checks, so a malformed form uses up none of the allowance, and before
    // the judge, so an address over its allowance takes no place in the queue.
    if (const int wait = desk.uploads.take(address); wait > 0) {
        return refusal(TOO_MANY, "this address has made as many uploads as it may for now", wait);
    }
    JudgePool::Outcome judged = desk.judges.judge(claim, address);
    if (judged.refusal) {
        // Only a refusal for want of room is given back; an upload that was judged and found
        // unplayable still counts.
        if (judged.refusal->status == BUSY) desk.uploads.giveBack(address); // it never had its turn
        return std::move(*judged.refusal);
    }
    upload.game = judged.game;
    // The judge's game goes along with the upload, and the store answers with isOthers when that
    // game is already another player's.
    const Saved saved = desk.store.save(shelf, upload);
    if (saved.isOthers) return refusal(CONFLICT, "this game is stored already, as another player's");
    return jsonReply({{"result", "success"}, {"id", saved.id}});
}

Reply load(const ReplayDesk& desk, Shelf shelf, const Fields& fields, const std::string& /*address*/) {
    auto data = desk.store.load(shelf, fields.number<std::int64_t>("id", 0, INT64_MAX));
    return data ? Reply{.body = std::move(*data)} : refusal(NOT_FOUND);
}

Reply list(const ReplayDesk& desk, Shelf shelf, const Fields& fields, const std::string& /*address*/) {
    // Read before the page, whose bound depends on it: with limit 100 the last page is 100, with
    // limit 30 it is 333, which passes over 9990 rows.
    const int limit = fields.number("limit", 1, MAX_LIMIT);
    ListQuery query{.limit = limit,
                    .page = fields.number("page", 0, MOST_ROWS_SKIPPED / limit),
                    .byScore = fields.has("highscore") && fields.text("highscore") == "true",
                    .gcids = fields.list("gcids")};
    if (fields.has("difficulty")) query.difficulty = fields.number("difficulty", 1, MAX_DIFFICULTY);
    if (fields.has("difficulty_range")) query.maxDifficulty = fields.number("difficulty_range", 1, MAX_DIFFICULTY);
    if (fields.has("id")) query.userId = fields.text("id");
    // May leave a list that is present but empty, which differs from no list at all: a player
    // without friends asked for friends' games, not everyone's.
    if (query.gcids) std::erase(*query.gcids, NO_FRIEND);

    // Made an array at the start so that a listing without rows is sent as [] and not as null.
    json entries = json::array();
    for (const ListEntry& entry : desk.store.list(shelf, query)) {
        entries.push_back({{"id", entry.id},
                           {"name", entry.name},
                           {"difficulty", entry.difficulty},
                           {"score", platform::jsonNumber(entry.score)},
                           {"datetime", entry.datetime}});
    }
    return jsonReply(entries);
}

} // namespace

// Gives the stock reason for a status. BUSY, CONFLICT and UNPLAYABLE have none of their own here
// and would get the general one, so their callers pass a reason.
Reply refusal(int status) {
    switch (status) {
    case BAD_REQUEST: return refusal(status, "the request is no form that this server reads");
    case NOT_FOUND: return refusal(status, "nothing here has that name");
    case WRONG_METHOD: return refusal(status, "this address answers only POST");
    case TOO_LARGE: return refusal(status, "the request is larger than this server takes");
    case TOO_MANY: return refusal(status, "too many requests from this address");
    case SERVER_FAULT: return refusal(status, "the server failed, and says why in its log");
    default: return refusal(status, "the request is refused");
    }
}

// A retryAfter above 0 goes out as the Retry-After header; at 0 the header is left off.
Reply refusal(int status, std::string_view reason, int retryAfter) {
    return {.status = status,
            .body = platform::jsonText(json{{"result", "error"}, {"reason", reason}}),
            .retryAfter = retryAfter};
}

Reply answerReplayRequest(const ReplayDesk& desk, bool isTest, std::string_view file, std::string_view form,
                          const std::string& address) {
    // Answered before the form is parsed, since a new id needs neither a form nor a revision.
    if (file == "getid.php") return jsonReply({{"id", platform::hexadecimal(platform::randomBytes(USER_ID_BYTES))}});
    // The three handlers must keep one signature to be chosen as a function pointer, which is why
    // load and list take an address they do not use.
    const auto answer = file == "save.php" ? save : file == "load.php" ? load : file == "list.php" ? list : nullptr;
    if (!answer) return refusal(NOT_FOUND);
    try {
        const Fields fields(form);
        // The handler runs inside the try because it reads further fields and may throw too. Every
        // call needs a revision, as it is part of the shelf.
        return answer(desk, {.isTest = isTest, .revision = fields.text("revision")}, fields, address);
    } catch (const BadField& fault) {
        return refusal(BAD_REQUEST, fault.reason);
    }
}

} // namespace services
