// What the game and its tools decide alike before the application starts.
#pragma once

#include "lib/util/setup.hpp"
#include "platform/chrome.hpp"
#include "platform/options.hpp"
#include "platform/storage.hpp"
#include "services/replayserver.hpp"
#include "viewport.hpp"

#include <optional>

namespace ombrax {

// In the first window their plain files already give a texel to each pixel, and they neither turn nor zoom for long.
inline constexpr std::string_view HALF_SCALE_PICTURES[] = {"asset_ui/", "asset_gameui/", platform::chrome::PICTURES};

// The names that a settings file may hold.
[[nodiscard]] std::span<const platform::KnownSetting> knownSettings();

// The build's options and the player's settings, with a replay server of its own when they name none.
class Launch {
public:
    // A window starts its server only once its first frame has been shown, and sends nothing to it before then.
    enum class Serving { AtOnce, WhenAsked };

    explicit Launch(const platform::Options& options, Serving serving = Serving::AtOnce);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    // Starts the server of its own on the port that was kept for it, unless it has been started, and opens its store.
    void serve();
    // The store of its own, when it could not be read as it opened, for the player to be told: set aside when it was
    // damaged, else left where it is.
    [[nodiscard]] const std::optional<platform::Unreadable>& storeUnreadable() const { return storeUnreadable_; }

    [[nodiscard]] const Setup& setup() const { return setup_; }

private:
    std::optional<services::ReplayServer::Config> waiting_;
    int keptPort_ = -1; // a socket bound to the port, so that no other program takes it meanwhile
    std::optional<services::ReplayServer> server_;
    std::optional<platform::Unreadable> storeUnreadable_;
    Setup setup_;
};

} // namespace ombrax
