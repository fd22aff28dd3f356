// What the game and its tools decide alike before the application starts.
#pragma once

#include "config.hpp"
#include "lib/util/setup.hpp"
#include "platform/display.hpp"
#include "platform/options.hpp"
#include "services/replayserver.hpp"

#include <optional>

namespace ombrax {

inline constexpr platform::Viewport VIEWPORT{config::contentWidth, config::contentHeight};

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
