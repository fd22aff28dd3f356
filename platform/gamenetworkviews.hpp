// What the local game network shows above the application: its two views and the unlock banner.
#pragma once

#include "platform/chrome.hpp"
#include "platform/gamenetwork.hpp"
#include "platform/tableview.hpp"

namespace platform {

struct ScoreEntry {
    double score = 0;
    std::string date;
    bool isLatest = false;
};

struct AchievementEntry {
    AchievementListing listing;
    bool isCompleted = false;
};

// A titled table that holds back all other input until its button calls `onClose`, which may destroy it.
class GameNetworkView {
public:
    GameNetworkView(const Platform& platform, std::string_view player, std::vector<ScoreEntry> scores,
                    std::function<void()> onClose);
    GameNetworkView(const Platform& platform, std::string_view player, std::vector<AchievementEntry> achievements,
                    std::function<void()> onClose);

private:
    GameNetworkView(const Platform& platform, std::string_view title, std::string_view player, double rowHeight,
                    std::function<void()> onClose);

    Assets& assets_;
    Group sink_;
    chrome::Backdrop backdrop_;
    TableView table_;
    Handle opening_;
};

// Slides in at the bottom right corner, stays a moment and slides out. Touches pass through it.
class UnlockBanner final : public Group {
public:
    // `onGone` may destroy the banner.
    UnlockBanner(const Platform& platform, const AchievementListing& listing, std::function<void()> onGone);

private:
    Handle entering_;
    Handle leaving_;
};

} // namespace platform
