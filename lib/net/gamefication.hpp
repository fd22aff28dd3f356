// The game-network client: sign-in, achievements and the leaderboard.
#pragma once

#include "lib/tarvel/type/gameficationtype.hpp"
#include "lib/util/log.hpp"
#include "platform/gamenetwork.hpp"

namespace platform {
class Dispatcher;
struct Platform;
} // namespace platform

namespace ombrax {

class Gamefication {
public:
    // Signs in at once where the device has a game network, and again after every resume.
    Gamefication(const platform::Platform& platform, platform::Dispatcher& dispatcher, Log& log, Env& env);

    platform::Player data_self;
    std::vector<GameficationRecord> achievements; // the leaderboard's record is the last

    void openLeadersBoard();
    void openAchievements();
    void setHighScore(double score);
    // Asks at most once a run, also when nobody is signed in. One that the edition lacks is ignored.
    void unlock(GameficationType type);
    void resetAchievements();
    // Keeps the banners of what is unlocked off the screen while a game is played.
    void holdBanners(bool isHeld);
    void loadAchievementList();
    void loadLocalPlayer();

private:
    void signIn();
    void takePlayer(const platform::Player& player);
    void refuse(std::string_view logLine, std::string title);

    const platform::Platform& platform_;
    platform::GameNetwork* network_;
    Env& env_;
    Logger logger_;
    bool isSignedIn_ = false;
    bool hasLocalPlayer_ = false;
    platform::Handle onResume_;
    platform::Handle signingIn_;
    platform::Handle loadingPlayer_;
    platform::Handle loadingAchievements_;
};

} // namespace ombrax
