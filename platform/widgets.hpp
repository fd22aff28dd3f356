// Small widgets in the manner of a phone's own: the bar across the top, its buttons, and a box of text.
#pragma once

#include "platform/chrome.hpp"
#include "platform/scrollview.hpp"

namespace platform {

// White, centred on its origin, with a shadow along its upper edge.
class EmbossedText final : public Group {
public:
    EmbossedText(const Font& font, std::string_view text);
};

class TabBar final : public Group {
public:
    struct Style {
        Color top;
        Color bottom;
        Color line; // along the bottom edge
    };

    // Covers the box and takes the touches on it.
    TabBar(Box box, const Style& style);
};

// Centred on its origin.
class BarButton final : public chrome::PushButton {
public:
    enum class Style { BackSmall, BlueSmall };

    BarButton(const Platform& platform, Style style, std::string_view label, std::function<void()> onRelease);
};

// Wrapped, read-only text that scrolls, and follows its end while that is in view.
class TextBox final : public ScrollView {
public:
    struct Style {
        double fontSize = 11;
        Color color = BLACK;
        bool hasBackground = true;
    };

    TextBox(const Platform& platform, Box box, const Style& style);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void append(std::string_view text);

private:
    const Font& font_;
    Color color_;
    Rect background_;
    std::string text_;
    std::vector<std::unique_ptr<Text>> lines_;
    // The last paragraph is laid out again when more is appended to it.
    std::size_t openParagraph_ = 0; // its first byte
    std::size_t closedLines_ = 0;   // the lines ahead of it
};

} // namespace platform
