// The look that the platform's dialogs and views share: night-blue glass in a metal rim with gilded corners, pale
// ink, and pointed keys. The pictures lie in the asset folder's "chrome/", and are drawn at half their size.
#pragma once

#include "platform/node.hpp"

#include <optional>

namespace platform {
class Assets;
class Display;
} // namespace platform

namespace platform::chrome {

inline constexpr Color INK{179, 222, 255};
inline constexpr Color EDGE{94, 127, 193};
inline constexpr Color GOLD{255, 214, 128};

inline constexpr std::string_view PICTURES = "chrome/";

// An opaque pane that fills the box, in a rim that reaches a few units beyond it.
void addFrame(Assets& assets, Group& group, Box box);

Text& addLabel(Group& group, const Font& font, std::string_view text, Color color, Point at,
               ReferencePoint anchor = ReferencePoint::CenterLeft);

// Dims the application and hands every finger that comes down to the sink, which outlives it. Fingers that were
// already down go on where they were, so that their lift is not lost.
class Backdrop : public Group {
public:
    Backdrop(Display& display, Node& sink);

    Group middle;
};

// Acts when the finger that came down on it lifts inside it. The action may destroy the button.
class PushButton : public Group {
protected:
    PushButton(Display& display, std::function<void()> onRelease);

    Group light; // shown while the button is held; the derived class fills and inserts it

private:
    std::optional<int> finger_;
};

class KeyButton final : public PushButton {
public:
    KeyButton(Display& display, Assets& assets, std::string_view label, Box box, std::function<void()> onRelease);
};

} // namespace platform::chrome
