#include "launch.hpp"

#include "platform/files.hpp"
#include "platform/webpopup.hpp"
#include "playback.hpp"

#include <iostream>

namespace ombrax {

std::span<const platform::KnownSetting> knownSettings() {
    static constexpr platform::KnownSetting SETTINGS[] = {
        {"server", "the address of a replay server to share with other players"},
        {"userName", "your name on uploads and on the leaderboard (not on Android)"},
        {"howtoUrl", "the how-to page (default: the one among the assets)"},
        {"officialUrl", "the official page (default: the replay server's)"},
        {"buyUrl", "the store page of the full edition (default: the replay server's)"},
        {"androidBuyUrl", "the same on Android"},
        {"previewServer", "the host of the developer previews (default: the replay server's)"},
        {"adsID", "the advert unit on iOS"},
        {"androidAdsID", "the advert unit on Android"},
        {"androidAchievementID", "the achievement list of Android's game network"},
        {"androidLeaderboardID", "the leaderboard of Android's game network"},
        {"of_productkey", "the product key of Android's game network"},
        {"of_secret", "its secret"},
        {"of_displayName", "the game's name there"},
        {"of_appId", "the game's id there"},
    };
    return SETTINGS;
}

Launch::Launch(const platform::Options& options)
    : setup_{.isTrial = OMBRAX_TRIAL, .isDebugMode = OMBRAX_DEBUG_MODE, .settings = options.settings} {
    setup_.settings.try_emplace("howtoUrl", std::string(platform::WebPopup::ASSET_ADDRESS) + "pages/howto.html");
    if (setup_.settings.contains("server")) return;
    try {
        server_.emplace(services::ReplayServer::Config{.databaseFile = options.dataFolder + "/replays.db",
                                                       .assetFolder = platform::assetFolder(),
                                                       .judge = judgeUpload,
                                                       .judges = 1});
        setup_.settings["server"] = server_->origin();
    } catch (const std::runtime_error& error) {
        std::cerr << "playing without the built-in replay server: " << error.what() << '\n';
    }
}

} // namespace ombrax
