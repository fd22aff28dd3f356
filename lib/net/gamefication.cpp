#include "lib/net/gamefication.hpp"

#include "lib/tarvel/event/statusevent.hpp"
#include "lib/util/env.hpp"
#include "platform/dialogs.hpp"
#include "platform/platform.hpp"
#include "platform/scheduler.hpp"

#include <algorithm>

namespace ombrax {

Gamefication::Gamefication(const platform::Platform& platform, platform::Dispatcher& dispatcher, Log& log, Env& env)
    : data_self{.alias = env.info.name}, achievements(gameficationRecords(env)), platform_(platform),
      network_(platform.gameNetwork), env_(env), logger_(log.create("lib.net.gamefication")) {
    if (network_ == nullptr) return;
    signIn();
    onResume_ = dispatcher.listen(StatusEvent::APP_RESUME, [this] {
        isSignedIn_ = false;
        signingIn_ = platform_.scheduler.after(1000, [this] { signIn(); });
    });
}

void Gamefication::signIn() {
    logger_.info("gamecenter init!");
    std::vector<platform::AchievementListing> listings;
    for (const GameficationRecord& record : achievements) {
        if (record.type == GameficationType::LEADERS_BOARD) continue;
        listings.push_back({record.id, std::string(record.title), std::string(record.caption)});
    }
    signingIn_ = network_->init("gamecenter", std::move(listings), [this](bool isSignedIn) {
        isSignedIn_ = isSignedIn;
        if (isSignedIn_ && !hasLocalPlayer_) loadLocalPlayer();
    });
}

void Gamefication::refuse(std::string_view logLine, std::string title) {
    logger_.error(logLine);
    platform_.dialogs.showAlert({std::move(title), "", {"OK"}});
}

void Gamefication::openLeadersBoard() {
    if (!isSignedIn_) return refuse("openLeadersBoard failed..", "Open LeadersBoard Failed..");
    network_->showLeaderboard(achievements.back().id, "AllTime");
}

void Gamefication::openAchievements() {
    if (!isSignedIn_) return refuse("openAchievements failed..", "Open Achievements Failed..");
    network_->showAchievements();
}

void Gamefication::resetAchievements() {
    if (!isSignedIn_) return refuse("resetAchievements failed.. ", "Reset Achievements Failed..");
    network_->resetAchievements();
}

void Gamefication::holdBanners(bool isHeld) {
    if (network_ != nullptr) network_->holdBanners(isHeld);
}

void Gamefication::setHighScore(double score) {
    if (!isSignedIn_) return logger_.error("setHighScore failed.. ", score);
    network_->setHighScore(achievements.back().id, score);
}

void Gamefication::unlock(GameficationType type) {
    const auto record = std::ranges::find(achievements, type, &GameficationRecord::type);
    if (record == achievements.end()) return;
    logger_.warn("unlock try.. ", record->id);
    if (std::exchange(record->isCompleted, true)) return;
    if (!isSignedIn_) return logger_.error("unlock.. ", record->id);
    network_->unlockAchievement(record->id, record->percentComplete, record->showsCompletionBanner);
}

void Gamefication::loadAchievementList() {
    if (!isSignedIn_) return logger_.error("loadAchievementList failed.. ");
    loadingAchievements_ = network_->loadAchievements([this](const std::vector<platform::AchievementProgress>& list) {
        for (const platform::AchievementProgress& progress : list) {
            for (GameficationRecord& record : achievements) {
                if (record.type == GameficationType::LEADERS_BOARD || record.id != progress.identifier) continue;
                record.isCompleted = progress.isCompleted;
            }
        }
    });
}

void Gamefication::loadLocalPlayer() {
    if (!isSignedIn_) return logger_.error("loadLocalPlayer failed.. ");
    loadingPlayer_ = network_->loadLocalPlayer([this](const std::optional<platform::Player>& player) {
        if (player) takePlayer(*player);
    });
}

void Gamefication::takePlayer(const platform::Player& player) {
    data_self = player;
    env_.userData.userName = player.alias;
    env_.userData.socialID = player.playerID;
    env_.userData.friendID = player.friends;
    env_.saveUserData();
    hasLocalPlayer_ = true;
    loadAchievementList();
}

} // namespace ombrax
