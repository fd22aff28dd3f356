/*
 * Keeps one player's scores and achievements in memory and writes both to one storage box after a
 * change. The first `init` reads that box and has to come before a score or an unlock, because a
 * save is made from memory alone. Boards stay sorted as scores arrive, so showing one is a plain
 * copy into a view. Unlock banners wait in a queue and follow one another through the callback of
 * the one on show.
 */
#include "platform/localgamenetwork.hpp"

#include "platform/crypto.hpp"
#include "platform/gamenetworkviews.hpp"
#include "platform/platform.hpp"
#include "platform/scheduler.hpp"
#include "platform/storage.hpp"
#include "platform/system.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>

namespace platform {
namespace {

using nlohmann::json;

constexpr std::string_view BOX = "gameNetwork";
constexpr std::size_t KEPT_SCORES = 25; // a board
// Far more than the game has; a box is kept within them, whatever wrote it. An empty board is not kept.
constexpr std::size_t KEPT_BOARDS = 16;
constexpr std::size_t KEPT_ACHIEVEMENTS = 256;
constexpr double MAX_SCORE = 1e15;

// NaN fails both comparisons and is refused with the negatives; a board therefore holds only
// values that its sort order can compare.
bool isScore(double points) {
    return points >= 0 && points <= MAX_SCORE;
}

std::string dateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d  %H:%M", localtime_r(&now, &local))};
}

} // namespace

LocalGameNetwork::LocalGameNetwork(const Platform& platform, std::string alias)
    : platform_(platform), alias_(std::move(alias)) {}

LocalGameNetwork::~LocalGameNetwork() = default;

Handle LocalGameNetwork::init(std::string_view /*provider*/, std::vector<AchievementListing> listings,
                              std::function<void(bool)> onComplete) {
    listings_ = std::move(listings);
    // A second load would replace the boards and lose their `isLatest` marks, so a repeated `init`
    // only swaps the listings and answers.
    if (!std::exchange(isLoaded_, true)) load();
    return platform_.scheduler.after(0, std::bind_front(std::move(onComplete), true));
}

Handle LocalGameNetwork::loadLocalPlayer(std::function<void(const std::optional<Player>&)> onComplete) {
    return platform_.scheduler.after(0, std::bind_front(std::move(onComplete), player()));
}

Handle LocalGameNetwork::loadAchievements(std::function<void(const std::vector<AchievementProgress>&)> onComplete) {
    // Read when the answer is due, so that it cannot undo an unlock made meanwhile.
    return platform_.scheduler.after(0, [this, onComplete = std::move(onComplete)] {
        std::vector<AchievementProgress> progress;
        for (const std::string& identifier : completed_) progress.push_back({identifier, true});
        onComplete(progress);
    });
}

Player LocalGameNetwork::player() const {
    const DeviceInfo& device = platform_.system.info();
    const std::string digest = hexadecimal(hmacSha1(device.deviceID, "player"));
    std::string playerID = "G";
    // Digits 5 to 20 of the digest; the default name uses the first 4, so the two share none.
    playerID.append(digest, 4, 16);
    return {.alias = alias_.empty() ? device.name + ' ' + digest.substr(0, 4) : alias_,
            .playerID = std::move(playerID)};
}

void LocalGameNetwork::showLeaderboard(std::string_view category, std::string_view /*timeScope*/) {
    std::vector<ScoreEntry> entries;
    // An unknown category gets an empty board here, which `save` leaves out as it has no scores to
    // write.
    for (const Score& score : scores_[std::string(category)])
        entries.push_back({score.points, score.date, score.isLatest});
    view_ = std::make_unique<GameNetworkView>(platform_, player().alias, std::move(entries), [this] { view_.reset(); });
}

void LocalGameNetwork::showAchievements() {
    std::vector<AchievementEntry> entries;
    for (const AchievementListing& listing : listings_)
        entries.push_back({listing, completed_.contains(listing.identifier)});
    view_ = std::make_unique<GameNetworkView>(platform_, player().alias, std::move(entries), [this] { view_.reset(); });
}

void LocalGameNetwork::setHighScore(std::string_view category, double score) {
    if (!isScore(score)) return;
    std::vector<Score>& board = scores_[std::string(category)];
    for (Score& entry : board) entry.isLatest = false;
    // The first place with fewer points, so a tie goes below the older score: 40 enters 50, 40,
    // 40, 30 as the fourth.
    board.insert(std::ranges::upper_bound(board, score, std::greater(), &Score::points), {score, dateNow(), true});
    // A score that ranks 26th is dropped again here, and then no entry is marked as the latest.
    board.resize(std::min(board.size(), KEPT_SCORES));
    save();
}

void LocalGameNetwork::unlockAchievement(std::string_view identifier, int percentComplete, bool showsCompletionBanner) {
    // The percentage is tested first, so that partial progress is not recorded; `emplace` then
    // reports a repeat, which neither saves nor shows a banner.
    if (percentComplete < 100 || !completed_.emplace(identifier).second) return;
    save();
    const auto listing = std::ranges::find(listings_, identifier, &AchievementListing::identifier);
    if (!showsCompletionBanner || listing == listings_.end()) return;
    waitingBanners_.push_back(*listing);
    if (!banner_) showNextBanner();
}

void LocalGameNetwork::holdBanners(bool isHeld) {
    areBannersHeld_ = isHeld;
    if (!banner_) showNextBanner();
}

void LocalGameNetwork::showNextBanner() {
    // Left empty when nothing follows: `unlockAchievement` and `holdBanners` take an empty
    // `banner_` as leave to start the next.
    banner_.reset();
    if (waitingBanners_.empty() || areBannersHeld_) return;
    banner_ = std::make_unique<UnlockBanner>(platform_, waitingBanners_.front(), [this] { showNextBanner(); });
    waitingBanners_.pop_front();
}

void LocalGameNetwork::resetAchievements() {
    completed_.clear();
    save();
}

// Whatever has the wrong shape is passed over, and only the best scores of a board are kept, as a save keeps them.
void LocalGameNetwork::load() {
    json box = platform_.storage.load(BOX);
    for (const json& identifier : box["achievements"]) {
        if (completed_.size() == KEPT_ACHIEVEMENTS) break;
        if (identifier.is_string()) completed_.insert(identifier.get<std::string>());
    }
    for (const auto& [category, entries] : box["leaderboards"].items()) {
        if (scores_.size() == KEPT_BOARDS) break;
        std::vector<Score> board;
        for (json& entry : entries) {
            // The object test comes first, as looking up a name in a number or an array throws. A
            // missing score is added as null and so fails the number test.
            if (!entry.is_object() || !entry["score"].is_number() || !isScore(entry["score"])) continue;
            board.push_back({entry["score"], entry["date"].is_string() ? entry["date"] : ""});
        }
        // Sorted before the cut, so that of 30 entries in any order the 5 lowest go; ties keep
        // their stored order.
        std::ranges::stable_sort(board, std::greater(), &Score::points);
        board.resize(std::min(board.size(), KEPT_SCORES));
        if (!board.empty()) scores_[category] = std::move(board);
    }
}

void LocalGameNetwork::save() const {
    json leaderboards = json::object();
    for (const auto& [category, board] : scores_) {
        // `isLatest` is not written, so no score is marked after a restart.
        for (const Score& score : board)
            leaderboards[category].push_back({{"score", score.points}, {"date", score.date}});
    }
    platform_.storage.save(BOX, {{"achievements", completed_}, {"leaderboards", leaderboards}});
}

} // namespace platform
