/*
 * Builds the widgets out of plain rectangles and text. A button is a stack of shapes cut into
 * strips, with its label on top. The text box keeps its whole text but wraps only the last, still
 * open paragraph again when more arrives; setText reopens everything and goes through the same
 * append.
 */
#include "platform/widgets.hpp"

#include "platform/platform.hpp"
#include "platform/textwrap.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double BUTTON_HEIGHT = 29;
constexpr double BUTTON_PADDING = 10;
constexpr double CORNER_RADIUS = 4.5;
constexpr double ARROW_LENGTH = 9;
constexpr double TEXT_PADDING = 5;

Color mix(Color from, Color to, double share) {
    // Fractions are cut off: from 44 to 62, a share of 0.25 gives 48.
    const auto channel = [&](int Color::*part) { return static_cast<int>(std::lerp(from.*part, to.*part, share)); };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

// A rounded plate, pointed on the left when it is an arrow. The display list has no curves, so it is cut into strips.
void addShape(Group& group, Box box, bool isArrow, Color top, Color bottom) {
    constexpr double STRIP = 0.25;
    for (double y = box.t; y < box.b; y += STRIP) {
        const double fromMiddle = std::abs(y + STRIP / 2 - box.center().y);
        // Zero along the straight part of the side. In a plate 29 high the corners begin 10 from
        // the middle; the top strip lies 14.375 from it, so 4.375 into the corner, and is drawn in
        // by about 3.45. Strip middles must stay within the box, or the root below would be of a
        // negative number.
        const double intoCorner = std::max(fromMiddle - (box.height() / 2 - CORNER_RADIUS), 0.0);
        const double rounding = CORNER_RADIUS - std::sqrt(CORNER_RADIUS * CORNER_RADIUS - intoCorner * intoCorner);
        const double left = isArrow ? ARROW_LENGTH * fromMiddle / (box.height() / 2) + rounding / 2 : rounding;
        group.add<Rect>(Box{box.l + left, y, box.r - rounding, y + STRIP},
                        mix(top, bottom, (y - box.t) / box.height()));
    }
}

} // namespace

EmbossedText::EmbossedText(const Font& font, std::string_view text) {
    chrome::addLabel(*this, font, text, {20, 30, 50, 150}, {0, -1}, ReferencePoint::Center);
    add<Text>(font, text);
}

TabBar::TabBar(Box box, const Style& style) {
    add<Rect>(box, style.top).setGradient(style.bottom);
    add<Rect>(Box{box.l, box.b - 1, box.r, box.b}, style.line);
    swallowTouches();
}

BarButton::BarButton(const Platform& platform, Style style, std::string_view label, std::function<void()> onRelease)
    : PushButton(platform.display, std::move(onRelease)) {
    const Font& font = platform.assets.font("system-bold", 12);
    const bool isBack = style == Style::BackSmall;
    const double point = isBack ? ARROW_LENGTH / 2 : 0;
    // Half the width, rounded up to a whole number. A label 40 wide on a back button gives (40 +
    // 4.5) / 2 = 22.25, so 23 and with the padding 33.
    const double reach = std::ceil((font.measure(label) + point) / 2) + BUTTON_PADDING;
    const Box edge{-reach, -BUTTON_HEIGHT / 2, reach, BUTTON_HEIGHT / 2};
    const Box face{edge.l + 1, edge.t + 1, edge.r - 1, edge.b - 1};

    addShape(*this, edge, isBack, {44, 58, 84}, {62, 84, 122});
    if (isBack) {
        addShape(*this, face, true, {130, 152, 186}, {70, 102, 152});
    } else {
        addShape(*this, face, false, {112, 152, 236}, {30, 92, 216});
    }
    addShape(light, face, isBack, {40, 52, 72}, {50, 66, 90});
    insert(light);
    // Moved right by half of what the point added, to look centred in the body.
    add<EmbossedText>(font, label).x = point / 2;
}

TextBox::TextBox(const Platform& platform, Box box, const Style& style)
    : ScrollView(platform, box.width(), box.height()), font_(platform.assets.font("system", style.fontSize)),
      color_(style.color), background_(Box{}, WHITE) {
    setPosition({box.l, box.t});
    background_.isVisible = style.hasBackground;
    content.insert(background_);
    append({});
}

void TextBox::setText(std::string_view text) {
    text_.clear();
    // With both at zero, append drops every old line. It still measures them first, so the new
    // text is followed if the old end was in view.
    openParagraph_ = closedLines_ = 0;
    append(text);
}

void TextBox::append(std::string_view text) {
    const auto top = [&] { return TEXT_PADDING + static_cast<double>(lines_.size()) * font_.lineHeight(); };
    // This must be asked before any line is dropped, as top() counts the lines there are now.
    const bool isAtEnd = offset() + height() >= top();
    text_ += text;
    // More words can wrap the open paragraph differently, so its lines are made anew. After
    // "one\ntwo" the open paragraph starts at byte 4 with one closed line; appending "x" replaces
    // only "two".
    lines_.resize(closedLines_);
    for (;;) {
        const std::size_t end = text_.find('\n', openParagraph_);
        auto wrapped = wrapText(font_, std::string_view(text_).substr(openParagraph_, end - openParagraph_),
                                width() - 2 * TEXT_PADDING);
        // An empty paragraph still takes a line, which keeps blank lines and gives an empty box
        // its first.
        if (wrapped.empty()) wrapped.emplace_back();
        for (const std::string& words : wrapped) {
            auto line = std::make_unique<Text>(font_, words);
            line->fillColor = color_;
            line->setReferencePoint(ReferencePoint::TopLeft);
            line->setPosition({TEXT_PADDING, top()});
            content.insert(*lines_.emplace_back(std::move(line)));
        }
        if (end == std::string::npos) break;
        openParagraph_ = end + 1;
        closedLines_ = lines_.size();
    }
    // Never less than the box, so that the background fills it when the text is short.
    const double contentHeight = std::max(top() + TEXT_PADDING, height());
    background_.setSize(width(), contentHeight);
    setContentHeight(contentHeight);
    if (isAtEnd) scrollTo(contentHeight);
}

} // namespace platform
