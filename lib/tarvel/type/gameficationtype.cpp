/*
 * Turns one constant table into the achievement and leaderboard records of the running edition.
 * Each row holds the codes of both editions; gameficationRecords() picks one, drops the rows that
 * the trial lacks and joins in the ids from the environment.
 */
#include "lib/tarvel/type/gameficationtype.hpp"

#include "lib/util/env.hpp"

#include <array>

namespace ombrax {
namespace {

using enum GameficationType;

// Serves as the mark for an absent row because no real code is 0, so the full edition never skips
// one.
constexpr int NOT_IN_TRIAL = 0;

struct Row {
    GameficationType type;
    std::string_view name;
    int code;
    // Numbered without gaps for the achievements: with the rates 30, 40 and 50 left out,
    // ACV_E_CLEAR goes from 11 to 8.
    int trialCode;
    std::string_view key;
    std::string_view title;
    std::string_view caption;
};

// The clear achievements go by difficulty code, so "hclear" is won on VERY HARD and "vhclear" on HARD.
constexpr std::array<Row, 17> ROWS{{
    {ACV_DEPARTURE, "ACV_DEPARTURE", 1, 1, "departure", "First Flight", "Start a game."},
    {ACV_EMPTY, "ACV_EMPTY", 2, 2, "empty", "Last Breath", "Boost until the gauge runs dry."},
    {ACV_NODAMAGE, "ACV_NODAMAGE", 3, 3, "nodamage", "Untouched",
     "Finish on NORMAL or above with no ship lost and no hit in the last stage."},
    {ACV_UPLOAD, "ACV_UPLOAD", 4, 4, "upload", "Storyteller", "Upload a replay."},
    {ACV_DOWNLOAD, "ACV_DOWNLOAD", 5, 5, "download", "Onlooker", "Watch a replay."},
    {ACV_RATE10, "ACV_RATE10", 6, 6, "rate10", "Spark", "Raise the score rate to x10."},
    {ACV_RATE20, "ACV_RATE20", 7, 7, "rate20", "Flame", "Raise the score rate to x20."},
    {ACV_RATE30, "ACV_RATE30", 8, NOT_IN_TRIAL, "rate30", "Blaze", "Raise the score rate to x30."},
    {ACV_RATE40, "ACV_RATE40", 9, NOT_IN_TRIAL, "rate40", "Wildfire", "Raise the score rate to x40."},
    {ACV_RATE50, "ACV_RATE50", 10, NOT_IN_TRIAL, "rate50", "Firestorm", "Raise the score rate to x50."},
    {ACV_RATE60, "ACV_RATE60", 16, NOT_IN_TRIAL, "rate60", "Second Sun", "Raise the score rate to x60."},
    {ACV_E_CLEAR, "ACV_E_CLEAR", 11, 8, "eclear", "Fledgling", "Clear the last stage on EASY."},
    {ACV_N_CLEAR, "ACV_N_CLEAR", 12, 9, "nclear", "Light Bearer", "Clear the last stage on NORMAL."},
    {ACV_H_CLEAR, "ACV_H_CLEAR", 13, 10, "hclear", "Serpent's Bane", "Clear the last stage on VERY HARD."},
    {ACV_I_CLEAR, "ACV_I_CLEAR", 14, 11, "iclear", "Daybreak", "Clear the last stage on INSANE."},
    {ACV_VH_CLEAR, "ACV_VH_CLEAR", 15, 12, "vhclear", "Storm Rider", "Clear the last stage on HARD."},
    {LEADERS_BOARD, "LEADERS_BOARD", 100, 100, "highscore", "High Scores", "The best games of all time."},
}};

} // namespace

// The trial gets 13 of the 17 rows, the four rates from 30 up being absent.
std::vector<GameficationRecord> gameficationRecords(const Env& env) {
    std::vector<GameficationRecord> records;
    for (const Row& row : ROWS) {
        const int code = env.isTrial ? row.trialCode : row.code;
        if (code == NOT_IN_TRIAL) continue;
        // The key rate10 becomes ombraxdigest.rate10 in the trial and ombrax.rate10 in the full
        // edition.
        const std::string ios = std::string(env.isTrial ? "ombraxdigest." : "ombrax.").append(row.key);
        const std::string& android = row.type == LEADERS_BOARD ? env.androidLeaderboardID : env.androidAchievementID;
        // The record copies the ids, while its texts are views of string literals and outlive the
        // call. The three fields that are not given keep their defaults, such as 100 percent and
        // not completed.
        records.push_back(
            {row.type, row.name, code, ios, android, env.isAndroid ? android : ios, row.title, row.caption});
    }
    return records;
}

} // namespace ombrax
