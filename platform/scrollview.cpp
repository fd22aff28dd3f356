/*
 * Scrolls by setting `content.y` to minus the offset; dragging, coasting and the wheel all go
 * through `scrollTo`, which clamps the offset and places the thumb. One finger at a time owns the
 * drag, which starts as a press and becomes a scroll once the finger strays. From the touch on,
 * `coast` runs each frame, first to measure the finger's speed and then to spend it.
 */
#include "platform/scrollview.hpp"

#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {
namespace {

constexpr double SLOP = 6; // how far a finger strays before it scrolls
constexpr double FRICTION = 0.94;
constexpr double RESTING_SPEED = 0.1;
constexpr double CATCHING_SPEED = 1.5; // a finger that stops anything faster presses nothing
constexpr double WHEEL_STEP = 28;
constexpr double THUMB_WIDTH = 2.5;
constexpr double THUMB_INSET = 2;
constexpr double MIN_THUMB_LENGTH = 16;
constexpr Color THUMB{140, 170, 220, 170};

} // namespace

ScrollView::ScrollView(const Platform& platform, double width, double height)
    : platform_(platform), pad_(Box{0, 0, width, height}, Color{.a = 0}), thumb_(Box{}, THUMB) {
    setMask(pad_.localBounds());
    insert(pad_);
    insert(content);
    insert(thumb_);
    thumb_.x = width - THUMB_WIDTH - THUMB_INSET;
    onTouch = [this](const TouchEvent& event) { return touched(event); };
    onTap = [](const TouchEvent&) { return true; };
    wheel_ = platform.display.onWheel.listen([this](Point at, double notches) {
        if (contentBounds().contains(at)) scrollTo(offset() - notches * WHEEL_STEP);
    });
    setContentHeight(0);
}

void ScrollView::setContentHeight(double height) {
    contentHeight_ = height;
    // Brings the present offset into the new range and fits the thumb to it.
    scrollTo(offset());
}

void ScrollView::scrollTo(double offset) {
    const double range = std::max(contentHeight_ - height(), 0.0);
    content.y = -std::clamp(offset, 0.0, range);
    thumb_.isVisible = range > 0;
    if (!thumb_.isVisible) return;
    const double track = height() - 2 * THUMB_INSET;
    thumb_.setSize(THUMB_WIDTH, std::max(track * height() / contentHeight_, MIN_THUMB_LENGTH));
    // The thumb's own length is taken off the track, so it ends flush even at its minimum length.
    // With a height of 200, content of 500 and an offset of 150, it is 78.4 long and stands at 2 +
    // 117.6 * 150 / 300 = 60.8.
    thumb_.y = THUMB_INSET + (track - thumb_.height()) * -content.y / range;
}

Point ScrollView::toLocal(Point point) const {
    const Box bounds = pad_.contentBounds();
    if (bounds.width() <= 0 || bounds.height() <= 0) return {};
    return {(point.x - bounds.l) * width() / bounds.width(), (point.y - bounds.t) * height() / bounds.height()};
}

bool ScrollView::touched(const TouchEvent& event) {
    const Point at = toLocal({event.x, event.y});
    const bool isDragging = drag_ && drag_->finger == event.id;
    if (event.phase == TouchPhase::Began) {
        // A second finger takes over the drag, and later events of the first are refused.
        if (drag_ && drag_->isPress) pressed(Press::Abandoned, pressedAt_);
        // Reads the coasting speed, so it has to come before the reset below.
        drag_ = {.finger = event.id, .start = at, .lastY = at.y, .isPress = std::abs(speed_) < CATCHING_SPEED};
        pressedAt_ = {at.x, at.y + offset()};
        speed_ = 0;
        previousOffset_ = offset();
        coasting_ = platform_.scheduler.enterFrame.listen([this] { coast(); });
        platform_.display.setFocus(*this, event.id);
        if (drag_->isPress) pressed(Press::Began, pressedAt_);
        return true;
    }
    if (!isDragging) return false;

    const bool hasStrayed = std::hypot(at.x - drag_->start.x, at.y - drag_->start.y) > SLOP;
    // Once cleared, the press does not come back, even if the finger returns to its start. `lastY`
    // still holds the start, so the first `follow` makes up the whole distance strayed.
    if ((hasStrayed || event.phase == TouchPhase::Cancelled) && std::exchange(drag_->isPress, false)) {
        pressed(Press::Abandoned, pressedAt_);
    }
    if (!drag_->isPress) follow(at.y);
    // The drag is cleared before the call and no member is read after it, because the listener may
    // destroy the view.
    if (event.isLift() && std::exchange(drag_, std::nullopt)->isPress) pressed(Press::Lifted, pressedAt_);
    return true;
}

void ScrollView::follow(double y) {
    scrollTo(offset() + drag_->lastY - y);
    drag_->lastY = y;
}

// While a finger is down this measures its speed; afterwards it carries the content on.
void ScrollView::coast() {
    if (drag_) {
        // Averaging halves the old speed each frame, so a finger that rests before it lifts leaves
        // little: 8 becomes 4, then 2.
        speed_ = std::midpoint(speed_, offset() - previousOffset_);
    } else {
        const double before = offset();
        scrollTo(before + speed_);
        // Taken from the distance really moved, so hitting either end gives 0 and stops the
        // coasting.
        speed_ = (offset() - before) * FRICTION;
        if (std::abs(speed_) < RESTING_SPEED) coasting_.cancel();
    }
    previousOffset_ = offset();
}

} // namespace platform
