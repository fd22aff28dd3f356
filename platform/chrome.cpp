/*
 * Builds frames, captions and buttons from sliced pictures, and handles the touches on them. The
 * ends of a slice row keep their proportions while the middle stretches to fit the box. A backdrop
 * shades the screen, hands new touches to a sink and puts itself on the display's overlay. A push
 * button follows one finger and calls back when it is released inside; the key button adds the
 * drawn key, a lit copy and a caption.
 */
#include "platform/chrome.hpp"

#include "platform/assets.hpp"
#include "platform/display.hpp"

#include <algorithm>
#include <array>

namespace platform::chrome {
namespace {

constexpr Color SHADE{2, 4, 14, 160};

// In the pictures' units, twice the display's.
constexpr SpriteSheet FRAME{.image = "chrome/frame.png",
                            .sequence = "frame",
                            .frameWidth = 48,
                            .frameHeight = 48,
                            .frameCount = 9,
                            .columns = 3};
// In picture units: at a scale of 0.5 the frame reaches 4 units beyond its box on each side.
constexpr double FRAME_MARGIN = 8;
constexpr SpriteSheet KEY{
    .image = "chrome/key.png", .sequence = "key", .frameWidth = 26, .frameHeight = 60, .frameCount = 3};

// One slice of a sheet, stretched over the box.
void addSlice(Group& group, Assets& assets, const SpriteSheet& sheet, int frame, Box box, double scale) {
    auto& slice = group.add<Sprite>(assets, sheet);
    slice.currentFrame = frame;
    // The size is set before scaling: a box 24 wide at a scale of 0.5 gives 48, drawn as 24.
    slice.setSize(box.width() / scale, box.height() / scale);
    slice.setScale(scale);
    slice.setReferencePoint(ReferencePoint::TopLeft);
    slice.setPosition({box.l, box.t});
}

// A row of three slices, the middle one stretched: the key, or a band of the frame.
void addRow(Group& group, Assets& assets, const SpriteSheet& sheet, int firstFrame, double top, double bottom,
            std::array<double, 4> xs, double scale) {
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        addSlice(group, assets, sheet, firstFrame + i, {xs[at], top, xs[at + 1], bottom}, scale);
    }
}

} // namespace

// The box should be at least 40 wide and high: the outer box is 8 larger, and its two corners take
// 24 each. Less would give the middle slices a negative size.
void addFrame(Assets& assets, Group& group, Box box) {
    constexpr double SCALE = 0.5;
    const double margin = FRAME_MARGIN * SCALE;
    const double corner = FRAME.frameWidth * SCALE;
    const Box outer{box.l - margin, box.t - margin, box.r + margin, box.b + margin};
    const std::array xs{outer.l, outer.l + corner, outer.r - corner, outer.r};
    const std::array ys{outer.t, outer.t + corner, outer.b - corner, outer.b};
    for (int row = 0; row < 3; ++row) {
        const auto at = static_cast<std::size_t>(row);
        // Frames count from 1, row by row: 1 to 3, 4 to 6, 7 to 9.
        addRow(group, assets, FRAME, 1 + 3 * row, ys[at], ys[at + 1], xs, SCALE);
    }
    for (const double y : {box.t, box.b}) {
        auto& jewel = group.add<Image>(assets.picture("chrome/jewel.png"));
        jewel.setScale(SCALE);
        jewel.setPosition({box.center().x, y});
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
    // Takes only the start of a touch, then gives that finger's focus to the sink. Both display
    // and sink are held by reference and must outlive this handler.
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
        // An empty finger_ equals no id, so moves and lifts of a touch that did not begin here are
        // refused.
        if (finger_ != event.id) return false;
        const bool isInside = contentBounds().contains({event.x, event.y});
        // Sliding off puts the light out and sliding back relights it; a lift puts it out wherever
        // it happens.
        light.isVisible = isInside && !event.isLift();
        if (event.isLift()) finger_.reset();
        if (isInside && event.phase == TouchPhase::Ended) onRelease();
        return true;
    };
}

KeyButton::KeyButton(Display& display, Assets& assets, std::string_view label, Box box, std::function<void()> onRelease)
    : PushButton(display, std::move(onRelease)) {
    // The slices cover the box and no more, so that it is what takes the touch.
    const double scale = box.height() / KEY.frameHeight;
    // At a height of 30 the scale is 0.5 and each end 13 wide; in a box under 26 wide the ends
    // share the width and the middle vanishes.
    const double point = std::min(KEY.frameWidth * scale, box.width() / 2);
    const std::array xs{box.l, box.l + point, box.r - point, box.r};
    addRow(*this, assets, KEY, 1, box.t, box.b, xs, scale);
    addRow(light, assets, KEY, 1, box.t, box.b, xs, scale);
    light.alpha = 0.6;
    insert(light);
    const Font& font = assets.font("caption", std::min(15.0, box.height() * 0.5));
    auto& caption = addLabel(*this, font, label, INK, box.center(), ReferencePoint::Center);
    // Shrinks a caption too wide for the space between the ends, but never enlarges it: 74 of room
    // for a width of 148 gives 0.5. The floor of 1 prevents a division by zero when the label is
    // empty.
    caption.setScale(std::min(1.0, (box.width() - 2 * point) / std::max(caption.width(), 1.0)));
}

} // namespace platform::chrome
