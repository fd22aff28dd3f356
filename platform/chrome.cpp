#include "platform/chrome.hpp"

#include "platform/display.hpp"

#include <algorithm>

namespace platform::chrome {
namespace {

constexpr Color SHADE{2, 4, 14, 160};
constexpr Color PLATE_TOP{24, 36, 78, 250};
constexpr Color PLATE_BOTTOM{8, 12, 34, 250};
constexpr Color KEY_TOP{48, 72, 136};
constexpr Color KEY_BOTTOM{24, 38, 86};

// A shaded plate with a hairline edge.
void addPlate(Group& group, Box box, Color top, Color bottom) {
    group.add<Rect>(box, top).setGradient(bottom);
    group.add<Line>(box, EDGE);
}

} // namespace

void addFrame(Group& group, Box box) {
    constexpr int GLOW_RINGS = 6;
    constexpr double BRACKET = 9;
    for (int ring = 1; ring <= GLOW_RINGS; ++ring) {
        auto& glow = group.add<Line>(Box{box.l - ring, box.t - ring, box.r + ring, box.b + ring}, EDGE);
        glow.alpha = 0.36 / (1 + ring * ring * 0.4);
    }
    addPlate(group, box, PLATE_TOP, PLATE_BOTTOM);
    for (const double x : {box.l, box.r}) {
        for (const double y : {box.t, box.b}) {
            const Point alongTop{x == box.l ? x + BRACKET : x - BRACKET, y};
            const Point alongSide{x, y == box.t ? y + BRACKET : y - BRACKET};
            group.add<Line>(std::vector<Point>{alongTop, {x, y}, alongSide}, INK, 2);
        }
    }
}

Text& addLabel(Group& group, const Font& font, std::string_view text, Color color, Point at, ReferencePoint anchor) {
    auto& label = group.add<Text>(font, text);
    label.fillColor = color;
    label.setReferencePoint(anchor);
    label.setPosition(at);
    return label;
}

Backdrop::Backdrop(Display& display, Node& sink) {
    auto& shade = add<Rect>(display.viewport.visible(), SHADE);
    shade.swallowTouches();
    shade.onTouch = [&display, &sink](const TouchEvent& event) {
        if (event.phase != TouchPhase::Began) return false;
        display.setFocus(sink, event.id);
        return true;
    };
    insert(middle);
    middle.setPosition(display.viewport.visible().center());
    display.overlay.insert(*this);
}

PushButton::PushButton(Display& display, std::function<void()> onRelease) {
    light.blendMode = BlendMode::Add;
    light.isVisible = false;
    onTouch = [this, &display, onRelease = std::move(onRelease)](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            finger_ = event.id;
            display.setFocus(*this, event.id);
        }
        if (finger_ != event.id) return false;
        const bool isInside = contentBounds().contains({event.x, event.y});
        light.isVisible = isInside && !event.isLift();
        if (event.isLift()) finger_.reset();
        if (isInside && event.phase == TouchPhase::Ended) onRelease();
        return true;
    };
}

KeyButton::KeyButton(Display& display, const Font& font, std::string_view label, Box box,
                     std::function<void()> onRelease)
    : PushButton(display, std::move(onRelease)) {
    addPlate(*this, box, KEY_TOP, KEY_BOTTOM);
    light.add<Rect>(box, EDGE);
    insert(light);
    auto& caption = addLabel(*this, font, label, INK, box.center(), ReferencePoint::Center);
    caption.setScale(std::min(1.0, (box.width() - 8) / std::max(caption.width(), 1.0)));
}

} // namespace platform::chrome
