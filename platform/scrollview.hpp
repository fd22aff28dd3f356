// A window onto taller content, moved by dragging, flicking or the mouse wheel.
#pragma once

#include "platform/node.hpp"

#include <optional>

namespace platform {

struct Platform;

// Its origin is its top-left corner. It takes every touch that comes down on it.
class ScrollView : public Group {
public:
    ScrollView(const Platform& platform, double width, double height);

    Group content;

    void setContentHeight(double height);
    // How far the content is moved up: from 0 to what does not fit.
    [[nodiscard]] double offset() const { return -content.y; }
    void scrollTo(double offset);

    [[nodiscard]] Box localBounds() const override { return *mask(); }

protected:
    // A finger that comes down presses. It then either lifts where it is, or scrolls and so abandons the press.
    enum class Press { Began, Lifted, Abandoned };

private:
    struct Drag {
        int finger = 0;
        Point start; // in the view's coordinates
        double lastY = 0;
        bool isPress = true;
    };

    // `at` is where the finger came down, in the content's coordinates. After `Lifted` the view may be gone.
    virtual void pressed(Press /*press*/, Point /*at*/) {}

    bool touched(const TouchEvent& event);
    void follow(double y);
    void coast();
    [[nodiscard]] Point toLocal(Point point) const;

    const Platform& platform_;
    Rect pad_; // clear, and there to be touched
    Rect thumb_;
    double contentHeight_ = 0;
    std::optional<Drag> drag_;
    Point pressedAt_;
    double speed_ = 0; // units a frame
    double previousOffset_ = 0;
    Handle coasting_;
    Handle wheel_;
};

} // namespace platform
