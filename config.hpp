// The application's content area. The game is played in landscape, so the portrait sides swap on the display.
#pragma once

namespace config {

inline constexpr int width = 320;
inline constexpr int height = 480;

inline constexpr int contentWidth = height;
inline constexpr int contentHeight = width;

} // namespace config
