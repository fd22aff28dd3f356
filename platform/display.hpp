// The root of the display list, the visible area, and the routing of touches through both.
#pragma once

#include "platform/node.hpp"
#include "platform/signal.hpp"

namespace platform {

// The content area is always wholly visible; a display of another shape shows more around it.
struct Viewport {
    double contentWidth = 0;
    double contentHeight = 0;
    double originX = 0; // the visible area's top-left corner in content coordinates: 0 or negative
    double originY = 0;

    [[nodiscard]] Box visible() const { return {originX, originY, contentWidth - originX, contentHeight - originY}; }
};

class Display {
public:
    explicit Display(Viewport viewport);
    ~Display();

    const Viewport viewport;
    Group stage;   // the application's
    Group overlay; // the platform's dialogs, above the stage

    // Touches that no node took.
    Signal<const TouchEvent&> onTouch;
    // A mouse wheel, for the platform's scrolling views: where it points, and notches away from the player.
    Signal<Point, double> onWheel;

    bool isMultitouch = false; // while false, only the first finger down is delivered
    bool isStatusBarHidden = false;

    // Sends the rest of one finger's touch to the node, wherever the finger goes. Ends when the finger lifts.
    void setFocus(Node& node, int touchId);
    void releaseFocus(int touchId);
    // Sends every touch to the node.
    void setFocus(Node& node);
    void releaseFocus();

    // Offers the event to the focused node, or else to the listeners of the visible nodes under it, topmost first and
    // each followed by its groups; then, if none took it, to `onTouch`. Nodes at alpha 0 are not touched.
    // A finger that lifts where it came down is then offered to the `onTap` listeners in the same order.
    void dispatch(const TouchEvent& event);

    // The topmost visible node that shows this picture or this text, with its middle inside every mask around it.
    [[nodiscard]] Node* find(std::string_view pathOrText) const;
    // The first node that a finger coming down there would be offered to, the focus aside.
    [[nodiscard]] Node* receiverAt(Point at) const;
    [[nodiscard]] bool isTouched() const;

private:
    struct Routing;

    std::unique_ptr<Routing> routing_;
};

} // namespace platform
