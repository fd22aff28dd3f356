// The replay server's "list.php": the categories that can be asked for, and the entries that come back.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrax {

struct UserData;

struct ReplayCategory {
    int id;
    std::string_view label;
    std::string_view query;
};

inline constexpr int MY_REPLAY = 1;
inline constexpr int MY_FRIENDS = 2;

inline constexpr std::array<ReplayCategory, 14> REPLAY_CATEGORIES{{
    {MY_REPLAY, "My Replay", ""},
    {MY_FRIENDS, "My Friends", ""},
    {3, "Newest", "difficulty_range=5&"},
    {4, "Newest-EASY", "difficulty_range=5&difficulty=1"},
    {5, "Newest-NORMAL", "difficulty_range=5&difficulty=2"},
    {6, "Newest-HARD", "difficulty_range=5&difficulty=5"},
    {7, "Newest-VERYHARD", "difficulty_range=5&difficulty=3"},
    {8, "Newest-INSANE", "difficulty_range=5&difficulty=4"},
    {9, "HighScore", "difficulty_range=5&highscore=true"},
    {10, "HighScore-EASY", "difficulty_range=5&highscore=true&difficulty=1"},
    {11, "HighScore-NORMAL", "difficulty_range=5&highscore=true&difficulty=2"},
    {12, "HighScore-HARD", "difficulty_range=5&highscore=true&difficulty=5"},
    {13, "HighScore-VERYHARD", "difficulty_range=5&highscore=true&difficulty=3"},
    {14, "HighScore-INSANE", "difficulty_range=5&highscore=true&difficulty=4"},
}};

inline constexpr std::size_t REPLAY_LIST_LIMIT = 50;
// A row holds five short fields, and a server may escape every character of them and add fields of its own.
inline constexpr std::size_t MAX_REPLAY_LIST_ROW_BYTES = 4096;
// The longest list reply that is taken.
inline constexpr std::size_t MAX_REPLAY_LIST_BYTES = REPLAY_LIST_LIMIT * MAX_REPLAY_LIST_ROW_BYTES;

// A field that is missing or of the wrong type is blank. All but the id are single short lines of valid UTF-8.
struct ReplayListEntry {
    std::string id;
    std::string name;
    std::string difficulty; // its label
    std::string score;
    std::string datetime;

    friend bool operator==(const ReplayListEntry&, const ReplayListEntry&) = default;
};

[[nodiscard]] std::string replayListRequest(const ReplayCategory& category, std::string_view revision,
                                            const UserData& user);

// Nothing for the error reply, or for a text that is no list. An entry without an id is left out.
[[nodiscard]] std::optional<std::vector<ReplayListEntry>> parseReplayList(std::string_view reply);

} // namespace ombrax
