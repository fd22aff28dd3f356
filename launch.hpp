// What the game and its tools decide alike before the application starts.
#pragma once

#include "config.hpp"
#include "lib/util/setup.hpp"
#include "platform/chrome.hpp"
#include "platform/display.hpp"
#include "platform/options.hpp"
#include "services/replayserver.hpp"

#include <optional>

namespace ombrax {

inline constexpr platform::Viewport VIEWPORT{config::contentWidth, config::contentHeight};

// In the first window their plain files already give a texel to each pixel, and they neither turn nor zoom for long.
inline constexpr std::string_view HALF_SCALE_PICTURES[] = {"asset_ui/", "asset_gameui/", platform::chrome::PICTURES};

// The names that a settings file may hold.
[[nodiscard]] std::span<const platform::KnownSetting> knownSettings();

// The build's options and the player's settings, with a replay server of its own when they name none.
class Launch {
public:
    explicit Launch(const platform::Options& options);

    [[nodiscard]] const Setup& setup() const { return setup_; }

private:
    std::optional<services::ReplayServer> server_;
    Setup setup_;
};

} // namespace ombrax
