/*
 * Keeps replays in one SQLite table and saves, loads and lists them by shelf. An operation that
 * needs the database takes the mutex and then asks for the one shared connection, which is opened,
 * checked and brought up to the current schema at first use. A damaged file is moved aside on the
 * way and a fresh one begun. Statements are prepared anew for each call, and SQLite's error codes
 * leave here as exceptions.
 */
#include "services/replaystore.hpp"

#include "platform/files.hpp"
#include "platform/jsontext.hpp"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace services {
namespace {

// How long SQLite keeps trying while another connection holds a lock, before the call fails.
constexpr int BUSY_MILLISECONDS = 5000;

// `data` comes last, so that a listing never reads past it.
constexpr const char* SCHEMA = R"(
    PRAGMA synchronous = FULL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS replays (
        id INTEGER PRIMARY KEY,
        is_test INTEGER NOT NULL,
        revision TEXT NOT NULL,
        user_id TEXT NOT NULL,
        gcid TEXT,
        name TEXT NOT NULL,
        difficulty INTEGER NOT NULL,
        score REAL NOT NULL,
        uploaded INTEGER NOT NULL DEFAULT (strftime('%s', 'now')),
        data TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS replays_by_score ON replays (is_test, revision, score);
    COMMIT;
)";

// A database made before games were known by what plays in them gains the column that holds it; its replays keep none.
constexpr const char* KNOWING_GAMES = R"(
    BEGIN;
    ALTER TABLE replays ADD COLUMN game TEXT;
    COMMIT;
)";
// Replays without a game stay out of this index, so a shelf may hold many of them, while a second
// row with the same game on the same shelf is refused.
constexpr const char* GAMES_INDEX =
    "CREATE UNIQUE INDEX IF NOT EXISTS replays_by_game ON replays (is_test, revision, game) WHERE game IS NOT NULL";
// A listing walks one of these, most often in the order that it shows, and so reads about as many rows as it shows
// however many are stored. Each index ends in the id, the newest last.
constexpr const char* LISTING_INDEXES = R"(
    CREATE INDEX IF NOT EXISTS replays_by_shelf ON replays (is_test, revision);
    CREATE INDEX IF NOT EXISTS replays_by_difficulty ON replays (is_test, revision, difficulty);
    CREATE INDEX IF NOT EXISTS replays_by_difficulty_and_score ON replays (is_test, revision, difficulty, score);
    CREATE INDEX IF NOT EXISTS replays_by_player ON replays (is_test, revision, user_id);
    CREATE INDEX IF NOT EXISTS replays_by_friend ON replays (is_test, revision, gcid);
)";

// A row and the end of the rows are results of a step, not failures. The message is the
// connection's latest, so check before making another call on it.
void check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw std::runtime_error(std::string("replay database: ") + sqlite3_errmsg(database));
}

// One prepared statement, finalized with the object. Parameters count from 1 but columns from 0,
// and a column may be read only after `nextRow` has returned true.
class Statement {
public:
    // The values are bound to ?1, ?2 and so on.
    Statement(sqlite3* database, const char* sql, const auto&... values) : database_(database) {
        sqlite3_stmt* prepared = nullptr;
        check(database, sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        // Owned before the first bind, so that a bind that throws still finalizes it.
        statement_.reset(prepared);
        int index = 0;
        (check(database, bind(++index, values)), ...);
    }

    // False means that the statement has finished. An INSERT does all its work in the first call
    // and returns false.
    bool nextRow() {
        const int result = sqlite3_step(statement_.get());
        check(database_, result);
        return result == SQLITE_ROW;
    }

    [[nodiscard]] std::int64_t integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }
    [[nodiscard]] double real(int column) const { return sqlite3_column_double(statement_.get(), column); }
    // The length comes from SQLite and not from a terminator, so text with a zero byte inside
    // comes back whole. A NULL column gives a null pointer and no bytes, and so an empty string.
    [[nodiscard]] std::string text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
        return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
    }

private:
    int bind(int index, std::integral auto value) { return sqlite3_bind_int64(statement_.get(), index, value); }
    int bind(int index, double value) { return sqlite3_bind_double(statement_.get(), index, value); }
    int bind(int index, std::string_view value) {
        // An empty view may hold a null pointer, which SQLite would bind as NULL, and the NOT NULL
        // columns would refuse that.
        const char* bytes = value.empty() ? "" : value.data();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
        return sqlite3_bind_text64(statement_.get(), index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    template <class T>
    int bind(int index, const std::optional<T>& value) {
        return value ? bind(index, *value) : sqlite3_bind_null(statement_.get(), index);
    }

    sqlite3* database_;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr, sqlite3_finalize};
};

// What SQLite says of a file that is not a sound database. Others, such as a locked, unreadable or full one, are not
// the file's fault.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The low byte of an extended code is its primary code: 267 & 0xff is 11, SQLITE_CORRUPT. Only
// `Damage` leads to the file being replaced, so other failures go on to the plain check.
void checkFile(sqlite3* database, int result) {
    const int primary = result & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
        throw Damage(std::string("replay database: ") + sqlite3_errmsg(database));
    }
    check(database, result);
}

// Reads every page's structure, but not the indexes against their table: quick enough for every start.
void checkSoundness(sqlite3* database) {
    // Stepped by hand because `Statement` reports through `check`, which would not tell damage
    // from other failures.
    sqlite3_stmt* prepared = nullptr;
    checkFile(database, sqlite3_prepare_v2(database, "PRAGMA quick_check(1)", -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
    const int result = sqlite3_step(statement.get());
    checkFile(database, result);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    // A sound file gives the single row "ok"; otherwise the row describes the first problem found.
    if (result != SQLITE_ROW || verdict == nullptr || std::string_view(verdict) != "ok") {
        throw Damage("replay database: " + std::string(verdict ? verdict : "no verdict"));
    }
}

// Throws `Damage` when the file may be set aside, and another error when it must stay where it is.
std::shared_ptr<sqlite3> openSound(const std::string& file) {
    namespace fs = std::filesystem;
    // A file that does not exist yet is no error: it passes the tests below, and SQLite creates
    // it.
    std::error_code ignored;
    const fs::file_status status = fs::status(file, ignored);
    if (fs::is_directory(status)) throw Damage("replay database: " + file + " is a folder");
    // Nor is a pipe or a device a store.
    if (fs::exists(status) && !fs::is_regular_file(status)) throw Damage("replay database: " + file + " is no file");
    // Perhaps another user's: it is not this game's to judge, nor to replace.
    if (const std::error_code error = fs::exists(status) ? platform::openingError(file) : std::error_code()) {
        throw StoreLeftAlone("replay database: cannot open " + file + ": " + error.message(), error.message());
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite may hand over a connection even when opening failed. It is owned before the check,
    // which reads its message, so that it is closed either way.
    std::shared_ptr<sqlite3> owner(opened, sqlite3_close);
    check(opened, result);
    // Set before the first read, so that the checks below also wait for a lock.
    sqlite3_busy_timeout(opened, BUSY_MILLISECONDS);
    checkSoundness(opened);
    checkFile(opened, sqlite3_exec(opened, SCHEMA, nullptr, nullptr, nullptr));
    // ALTER TABLE cannot skip a column that exists, so it is looked for first. A new file takes
    // this step too, since SCHEMA creates the table without the column.
    if (!Statement(opened, "SELECT 1 FROM pragma_table_info('replays') WHERE name = 'game'").nextRow()) {
        check(opened, sqlite3_exec(opened, KNOWING_GAMES, nullptr, nullptr, nullptr));
    }
    // Must follow the step above, as it indexes the column added there.
    check(opened, sqlite3_exec(opened, GAMES_INDEX, nullptr, nullptr, nullptr));
    check(opened, sqlite3_exec(opened, LISTING_INDEXES, nullptr, nullptr, nullptr));
    return owner;
}

// SQLite keeps a journal beside the file under these names; an interrupted one belongs to the file it was written for.
constexpr std::string_view JOURNALS[] = {"-journal", "-wal", "-shm"};

} // namespace

// Call it with the mutex held. When it throws, no connection is kept, and the next operation tries
// again from the start.
sqlite3* ReplayStore::database() {
    if (database_) return database_.get();
    try {
        database_ = openSound(file_);
    } catch (const Damage& damage) {
        std::error_code error;
        // The failed connection was closed as the exception left `openSound`, so it no longer
        // holds the file.
        const std::string aside = platform::setAside(file_, error, JOURNALS);
        if (aside.empty()) {
            throw StoreLeftAlone("replay database: cannot set " + file_ + " aside: " + error.message(),
                                 "it is damaged, and cannot be renamed: " + error.message());
        }
        setAside_ = aside;
        std::cerr << damage.what() << "; it is kept as " << *setAside_ << ", and a new one is begun\n";
        // Tried once more only: a failure here goes to the caller.
        database_ = openSound(file_);
    }
    return database_.get();
}

std::optional<std::string> ReplayStore::open() {
    const std::lock_guard lock(mutex_);
    database();
    // Also set when an earlier operation opened the store and moved the file.
    return setAside_;
}

// The search and the insert share one lock, so two threads with the same game cannot both miss it.
// Against another connection the unique index keeps the rule, and the insert throws.
Saved ReplayStore::save(Shelf shelf, const Upload& upload) {
    constexpr const char* FIND = "SELECT id, user_id FROM replays WHERE is_test = ?1 AND revision = ?2 AND game = ?3";
    constexpr const char* INSERT = R"(
        INSERT INTO replays (is_test, revision, user_id, gcid, name, difficulty, score, data, game)
        VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9))";
    const std::lock_guard lock(mutex_);
    // Stays unset for an upload without a game, which is then stored with NULL and never matched.
    std::optional<std::string_view> game;
    if (!upload.game.empty()) {
        game = upload.game;
        Statement find(database(), FIND, shelf.isTest, shelf.revision, upload.game);
        if (find.nextRow()) return {.id = find.integer(0), .isOthers = find.text(1) != upload.userId};
    }
    Statement insert(database(), INSERT, shelf.isTest, shelf.revision, upload.userId, upload.gcid, upload.name,
                     upload.difficulty, upload.score, upload.data, game);
    insert.nextRow();
    // This is the connection's latest insert, so the lock must still be held.
    return {.id = sqlite3_last_insert_rowid(database())};
}

// An id from another shelf finds nothing, just like one that does not exist.
std::optional<std::string> ReplayStore::load(Shelf shelf, std::int64_t id) {
    constexpr const char* SQL = "SELECT data FROM replays WHERE is_test = ?1 AND revision = ?2 AND id = ?3";
    const std::lock_guard lock(mutex_);
    Statement select(database(), SQL, shelf.isTest, shelf.revision, id);
    return select.nextRow() ? std::optional(select.text(0)) : std::nullopt;
}

std::vector<ListEntry> ReplayStore::list(Shelf shelf, const ListQuery& query) {
    // Exactly 3 and at most 2 can match nothing, so the database is not asked.
    if (query.difficulty && query.maxDifficulty && *query.difficulty > *query.maxDifficulty) return {};
    // An empty list means no players, whereas an absent one means no such condition.
    if (query.gcids && query.gcids->empty()) return {};
    // The most selective index that serves the conditions asked for, and only those conditions.
    const char* index = query.gcids    ? "replays_by_friend"
                        : query.userId ? "replays_by_player"
                        : query.difficulty
                            ? (query.byScore ? "replays_by_difficulty_and_score" : "replays_by_difficulty")
                        : query.byScore ? "replays_by_score"
                                        : "replays_by_shelf";
    // SQLite refuses to prepare the statement if the named index is missing or cannot serve it, so
    // change the indexes and these conditions together.
    std::string sql = "SELECT id, name, difficulty, score, datetime(uploaded, 'unixepoch', 'localtime') FROM replays "
                      "INDEXED BY " +
                      std::string(index) + " WHERE is_test = ?1 AND revision = ?2";
    if (query.difficulty) sql += " AND difficulty = ?3";
    if (query.maxDifficulty) sql += " AND +difficulty <= ?4"; // every replay meets it: no index's range
    if (query.userId) sql += " AND user_id = ?5";
    if (query.gcids) sql += " AND gcid IN (SELECT value FROM json_each(?6))";
    // Of two equal scores the earlier ranks higher.
    sql += query.byScore ? " ORDER BY score DESC, id" : " ORDER BY id DESC";
    // Pages count from 0: a limit of 20 and page 2 skip 40 rows.
    sql += " LIMIT ?7 OFFSET ?7 * ?8";
    std::optional<std::string> gcids;
    // One JSON array fits any number of ids into a single parameter.
    if (query.gcids) gcids = platform::jsonText(nlohmann::json(*query.gcids));
    const std::lock_guard lock(mutex_);
    // Numbers stay fixed when conditions are left out. ?7 and ?8 are always in the text, so SQLite
    // counts eight parameters and accepts values for those not mentioned.
    Statement select(database(), sql.c_str(), shelf.isTest, shelf.revision, query.difficulty, query.maxDifficulty,
                     query.userId, gcids, query.limit, query.page);
    std::vector<ListEntry> entries;
    while (select.nextRow()) {
        entries.push_back({.id = select.integer(0),
                           .name = select.text(1),
                           .difficulty = static_cast<int>(select.integer(2)),
                           .score = select.real(3),
                           .datetime = select.text(4)});
    }
    return entries;
}

} // namespace services
