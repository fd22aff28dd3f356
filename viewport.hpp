// The game's content area, as the platforms draw it.
#pragma once

#include "config.hpp"
#include "platform/display.hpp"

namespace ombrax {

inline constexpr platform::Viewport VIEWPORT{config::contentWidth, config::contentHeight};

} // namespace ombrax
