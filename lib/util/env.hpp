// The settings object: the application's configuration and the player's saved settings.
#pragma once

#include "lib/tarvel/type/contenttype.hpp"
#include "lib/tarvel/type/difficulty.hpp"
#include "lib/util/log.hpp"
#include "lib/util/userdata.hpp"
#include "platform/geometry.hpp"
#include "platform/system.hpp"

#include <string>
#include <vector>

namespace platform {
struct Platform;
}

namespace ombrax {

struct Setup;

class Env {
public:
    Env(const platform::Platform& platform, Log& log, const Setup& setup);

    const platform::DeviceInfo& info;
    const bool isSimulator;
    const bool isAndroid;
    const bool isiPhone;
    [[nodiscard]] std::string infoAll() const;

    std::string server; // every request appends its file name
    std::string releaseServer;
    std::string howtoUrl;
    std::string officialUrl;
    std::string buyUrl;

    static constexpr std::string_view base_revision = "1.01";
    static constexpr std::string_view base_ui_revision = "1.02";
    bool isTrial = false;
    std::vector<std::string> stageData; // module paths, in playing order
    std::string revision;               // of the replay format
    std::string ui_revision;
    [[nodiscard]] int stageTotal() const { return static_cast<int>(stageData.size()); }
    void setTrial(bool flag);

    static constexpr int default_seed = 1234;
    int r_seed = default_seed;
    bool isHitVisible = false;
    bool isDebugFrame = false;
    bool isNoDeath = false;
    bool isDebugWeapon = false;
    bool isShortStage = false;
    bool isHighSpeed = false;
    int isHighSpeedBy = 10;
    bool isHiddenAd = true;
    bool isDebugMode = false;
    int startStage = 1;               // counts stageData from 1
    std::size_t musicTestsPlayed = 0; // by the developer screen
    ContentType startContent = ContentType::CORPORATE;
    Difficulty difficulty = Difficulty::HARD;

    const double screen_width;
    const double screen_height;
    const platform::Box visible; // the whole display in content coordinates, letterbox strips included
    const double total_width;
    const double total_height;
    static constexpr double gameScreen_width = 400;
    static constexpr double gameScreen_height = 240;
    [[nodiscard]] platform::Point screenCenter() const { return {screen_width / 2, screen_height / 2}; }

    bool isHigh = true; // optional layers and effects are made only while this is true
    void setHighQuality(bool flag);

    std::string adsType; // empty: no advert network
    std::string adsID;
    std::string of_productkey;
    std::string of_secret;
    std::string of_displayName;
    std::string of_appId;
    std::string androidAchievementID;
    std::string androidLeaderboardID;

    bool isGame = false;     // a game is shown, played or replayed
    bool isGamePlay = false; // the player is playing it

    UserData defaultData;
    UserData userData;
    // Does not save.
    void gameScreenSetup(const GameScreenPlacement& placement);
    void saveUserData();
    // Empties the saved record only: the defaults take effect at the next launch.
    void resetUserData();

    [[nodiscard]] nlohmann::json getGameSettings() const;

private:
    void readSettings(const Setup& setup);
    void buildDefaults(const Setup& setup);
    void loadUserData();
    void store(const nlohmann::json& record);
    [[nodiscard]] nlohmann::json infoRecord() const;

    const platform::Platform& platform_;
    Logger logger_;
};

} // namespace ombrax
