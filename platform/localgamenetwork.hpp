// A game network of one player, kept in the storage box "gameNetwork".
#pragma once

#include "platform/gamenetwork.hpp"

#include <deque>
#include <map>
#include <memory>
#include <set>

namespace platform {

class GameNetworkView;
class UnlockBanner;
struct Platform;

// Sign-in always succeeds. The player's id follows from the device's, and so does the name unless one is given.
class LocalGameNetwork final : public GameNetwork {
public:
    // The platform is not used before `init`, so it may be one that is still being put together.
    explicit LocalGameNetwork(const Platform& platform, std::string alias = {});
    ~LocalGameNetwork() override;

    Handle init(std::string_view provider, std::vector<AchievementListing> listings,
                std::function<void(bool isSignedIn)> onComplete) override;
    Handle loadLocalPlayer(std::function<void(const std::optional<Player>&)> onComplete) override;
    Handle loadAchievements(std::function<void(const std::vector<AchievementProgress>&)> onComplete) override;

    // Every time scope shows all time.
    void showLeaderboard(std::string_view category, std::string_view timeScope) override;
    void showAchievements() override;
    void setHighScore(std::string_view category, double score) override;
    void unlockAchievement(std::string_view identifier, int percentComplete, bool showsCompletionBanner) override;
    void resetAchievements() override;
    void holdBanners(bool isHeld) override;

private:
    struct Score {
        double points = 0;
        std::string date;
        bool isLatest = false;
    };

    [[nodiscard]] Player player() const;
    void load();
    void save() const;
    void showNextBanner();

    const Platform& platform_;
    std::string alias_;
    bool isLoaded_ = false;
    std::vector<AchievementListing> listings_;
    std::set<std::string> completed_;
    std::map<std::string, std::vector<Score>> scores_; // by category, the best first
    std::unique_ptr<GameNetworkView> view_;
    std::unique_ptr<UnlockBanner> banner_;
    std::deque<AchievementListing> waitingBanners_;
    bool areBannersHeld_ = false;
};

} // namespace platform
