#include "launch.hpp"

#include "platform/files.hpp"
#include "platform/webpopup.hpp"
#include "playback.hpp"
#include "services/replaystore.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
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

namespace {

constexpr std::string_view WITHOUT_SERVER = "playing without the built-in replay server: ";

// A free port on the loopback address, and a socket that holds it without listening. The server binds it beside
// that socket, as both allow; no other program is given it for a port of its own choosing, nor can bind it unless it
// too allows sharing and names this port. Once the server listens, no other program can bind it at all.
std::optional<int> keepAPort(int& socketHeld) {
    socketHeld = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    const int yes = 1;
    if (socketHeld >= 0 && setsockopt(socketHeld, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
        bind(socketHeld, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(socketHeld, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        return ntohs(address.sin_port);
    }
    if (socketHeld >= 0) close(std::exchange(socketHeld, -1));
    return std::nullopt;
}

} // namespace

Launch::Launch(const platform::Options& options, Serving serving)
    : setup_{.isTrial = OMBRAX_TRIAL, .isDebugMode = OMBRAX_DEBUG_MODE, .settings = options.settings} {
    setup_.settings.try_emplace("howtoUrl", std::string(platform::WebPopup::ASSET_ADDRESS) + "pages/howto.html");
    if (setup_.settings.contains("server")) return;
    waiting_ = services::ReplayServer::Config{.databaseFile = options.dataFolder + "/replays.db",
                                              .assetFolder = platform::assetFolder(),
                                              .judge = judgeUpload,
                                              .judges = 1};
    if (serving == Serving::AtOnce) {
        serve();
    } else if (const auto port = keepAPort(keptPort_)) {
        waiting_->port = *port;
        setup_.settings["server"] = "http://" + waiting_->host + ':' + std::to_string(*port);
    } else {
        std::cerr << WITHOUT_SERVER << "no port is free\n";
        waiting_.reset();
    }
}

Launch::~Launch() {
    if (keptPort_ >= 0) close(keptPort_);
}

void Launch::serve() {
    if (!waiting_) return;
    const std::string store = std::filesystem::path(waiting_->databaseFile).filename();
    try {
        server_.emplace(*std::exchange(waiting_, std::nullopt));
        setup_.settings["server"] = server_->origin();
    } catch (const std::runtime_error& error) {
        std::cerr << WITHOUT_SERVER << error.what() << '\n';
    }
    if (keptPort_ >= 0) close(std::exchange(keptPort_, -1));
    if (!server_) return;
    // At once, so that a damaged store is mended before the player can need it, and the player hears of it.
    try {
        if (const auto aside = server_->openDatabase()) {
            storeUnreadable_ = {.name = store, .keptAs = std::filesystem::path(*aside).filename()};
        }
    } catch (const services::StoreLeftAlone& error) {
        std::cerr << error.what() << '\n';
        storeUnreadable_ = {.name = store, .why = error.why};
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
    }
}

} // namespace ombrax
