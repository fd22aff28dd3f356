// Services outside the device that a platform may offer: a game network, and adverts.
#pragma once

#include "platform/geometry.hpp"
#include "platform/handle.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Player {
    std::string alias;
    std::string playerID;
    std::vector<std::string> friends;
};

struct AchievementProgress {
    std::string identifier;
    bool isCompleted = false;
};

// What a hosted network would know from its registration.
struct AchievementListing {
    std::string identifier;
    std::string title;
    std::string caption;
};

// Callbacks run in a later display frame.
class GameNetwork {
public:
    virtual ~GameNetwork() = default;

    virtual Handle init(std::string_view provider, std::vector<AchievementListing> listings,
                        std::function<void(bool isSignedIn)> onComplete) = 0;
    virtual Handle loadLocalPlayer(std::function<void(const std::optional<Player>&)> onComplete) = 0;
    virtual Handle loadAchievements(std::function<void(const std::vector<AchievementProgress>&)> onComplete) = 0;

    virtual void showLeaderboard(std::string_view category, std::string_view timeScope) = 0;
    virtual void showAchievements() = 0;
    virtual void setHighScore(std::string_view category, double score) = 0;
    virtual void unlockAchievement(std::string_view identifier, int percentComplete, bool showsCompletionBanner) = 0;
    virtual void resetAchievements() = 0;
    // While they are held, the banners of unlocked achievements wait, in turn, to be shown: a game holds them while
    // it is played, so that none covers what the player watches. A network that shows no banners of its own ignores it.
    virtual void holdBanners(bool /*isHeld*/) {}
};

// No advert network is wired in: the calls do nothing until a port overrides them.
class Ads {
public:
    virtual ~Ads() = default;

    virtual void init(std::string_view /*network*/, std::string_view /*unitId*/) {}
    virtual void showBanner(Point /*at*/, int /*refreshSeconds*/) {}
    virtual void hide() {}
};

} // namespace platform
