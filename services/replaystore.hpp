// The replay server's database.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace services {

// Replays on one shelf are neither listed nor loaded from another.
struct Shelf {
    bool isTest = false;
    std::string_view revision;
};

struct Upload {
    std::string_view userId;
    std::string_view name;
    std::optional<std::string_view> gcid;
    double score = 0;
    int difficulty = 0;
    std::string_view data;
    std::string_view game; // what plays in it, as the judge tells it; empty: a game unlike any other
};

// Where an upload was stored.
struct Saved {
    std::int64_t id = 0;
    bool isOthers = false; // the game was stored before, under another player's id, and the upload was not
};

struct ListQuery {
    int limit = 0;
    int page = 0;
    bool byScore = false; // else the newest first
    std::optional<int> difficulty;
    std::optional<int> maxDifficulty;
    std::optional<std::string_view> userId;
    std::optional<std::vector<std::string_view>> gcids; // when given, only these players' replays
};

struct ListEntry {
    std::int64_t id = 0;
    std::string name;
    int difficulty = 0;
    double score = 0;
    std::string datetime;
};

// What opening the store throws when its file is there and is left as it is: one that may not be opened, or one that
// is damaged and cannot be set aside. `why` says which, in the player's words.
struct StoreLeftAlone : std::runtime_error {
    StoreLeftAlone(const std::string& what, std::string reason) : std::runtime_error(what), why(std::move(reason)) {}

    std::string why;
};

// Any thread may call it. Every operation throws std::runtime_error when the database fails.
class ReplayStore {
public:
    // The file is not touched until it is needed.
    explicit ReplayStore(std::string file) : file_(std::move(file)) {}

    // Opens it now instead of at the first need. A file that SQLite finds damaged, or a folder or anything else that
    // is no file in its place, is set aside with its journal as "FILE.broken-N", and a new store begun; the name that
    // it was given is returned.
    std::optional<std::string> open();
    // The replay is on the disk when this returns its id. A game that is stored already is stored once: its id is
    // returned, and the upload is left out.
    Saved save(Shelf shelf, const Upload& upload);
    std::optional<std::string> load(Shelf shelf, std::int64_t id);
    std::vector<ListEntry> list(Shelf shelf, const ListQuery& query);

private:
    sqlite3* database();

    std::string file_;
    std::mutex mutex_;
    std::shared_ptr<sqlite3> database_;
    std::optional<std::string> setAside_;
};

} // namespace services
