/*
 * Carries touches to nodes in two trees, overlay and stage, and looks nodes up by what they show.
 * One event passes through `dispatch` in a fixed order: the tap listeners are gathered, the event
 * itself is routed by focus or by hit test, and the tap is offered last. The lists in between hold
 * weak references, because a callback may destroy nodes that are still waiting their turn.
 */
#include "platform/display.hpp"

#include "platform/transform.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace platform {
namespace {

using Listener = std::function<bool(const TouchEvent&)> Node::*;
using Listeners = std::vector<Weak<Node>>;

constexpr double TAP_SLOP = 10; // how far a finger may stray and still tap, in units

// Looks at the node alone; callers walk down from the root, so a hidden group already cuts off
// what it holds.
bool isShown(const Node& node) {
    return node.isVisible && node.alpha > 0;
}

// Lists who hears a touch at one point.
class HitTest {
public:
    explicit HitTest(Listener listener) : listener_(listener) {}

    Listeners run(Group& root, Point at) {
        visit(root, at, false);
        return std::move(found_);
    }

private:
    // `at` is in the parent's coordinates. Leaves that nobody listens to, as all of a busy playfield's, cost no test.
    void visit(Node& node, Point at, bool isHeard) {
        // A listener on a group makes the leaves below it count as heard, since the group is hit
        // through them. Groups are entered even when unheard, because a child may listen.
        isHeard = isHeard || node.*listener_;
        const bool isGroup = node.kind() == Node::Kind::Group;
        if (!isShown(node) || !(isGroup || isHeard)) return;
        const auto local = node.transform().undo(at);
        // Without an inverse transform there is no local point to test, so the node and its
        // children are passed over.
        if (!local) return;
        if (!isGroup) {
            if (node.localBounds().contains(*local)) addWithGroups(node);
            return;
        }
        const auto& group = static_cast<Group&>(node);
        if (group.mask() && !group.mask()->contains(*local)) return;
        // Later siblings are drawn over earlier ones, so walking backwards lists the topmost
        // first.
        for (Node* child = group.lastChild(); child; child = child->previousSibling()) visit(*child, *local, isHeard);
    }

    void addWithGroups(Node& leaf) {
        for (Node* node = &leaf; node; node = node->parent()) {
            // A group hit through several leaves is listed once, after the topmost of them. If
            // group G holds A and, above it, B, and all three listen and are hit, the order is B,
            // G, A.
            if (node->*listener_ && std::ranges::find(found_, node, &Weak<Node>::get) == found_.end()) {
                found_.emplace_back(*node);
            }
        }
    }

    Listener listener_;
    Listeners found_;
};

bool offer(const Weak<Node>& node, Listener listener, const TouchEvent& event) {
    if (!node) return false;
    const auto callback = (*node).*listener; // a copy, which outlives a node that it destroys
    return callback && callback(event);
}

bool offer(const Listeners& nodes, Listener listener, const TouchEvent& event) {
    // Stops at the first node that takes the event. Each reference is checked just before its
    // turn, so a node destroyed by an earlier callback is skipped.
    return std::ranges::any_of(nodes, [&](const Weak<Node>& node) { return offer(node, listener, event); });
}

Listeners listenersAt(Group& root, Listener listener, Point at) {
    return HitTest(listener).run(root, at);
}

bool shows(const Node& node, std::string_view pathOrText) {
    if (node.kind() == Node::Kind::Image) return static_cast<const Image&>(node).picture().path == pathOrText;
    return node.kind() == Node::Kind::Text && static_cast<const Text&>(node).text() == pathOrText;
}

bool isWithinMasks(const Node& node) {
    // A mask is in its own group's coordinates, so the point is tested in each group before that
    // group's transform takes it one level up.
    Point middle = node.transform().apply(node.localBounds().center());
    for (const Group* group = node.parent(); group; group = group->parent()) {
        if (group->mask() && !group->mask()->contains(middle)) return false;
        middle = group->transform().apply(middle);
    }
    return true;
}

Node* findIn(const Group& group, std::string_view pathOrText) {
    if (!isShown(group)) return nullptr;
    for (Node* child = group.lastChild(); child; child = child->previousSibling()) {
        if (child->kind() == Node::Kind::Group) {
            if (Node* found = findIn(static_cast<const Group&>(*child), pathOrText)) return found;
        } else if (isShown(*child) && shows(*child, pathOrText) && isWithinMasks(*child)) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

struct Display::Routing {
    struct Finger {
        Point start;
        bool isTap = true;
    };

    Group& stage;
    Group& overlay;
    std::map<int, Finger> fingers;
    std::map<int, Weak<Node>> focusOfTouch;
    Weak<Node> focusOfAll;

    // True when a node took the event. A dialog comes before the focus of all touches, which it would otherwise lose
    // to.
    bool route(const TouchEvent& event) {
        // A focused node that declines the event still keeps it from the other nodes; if the node
        // is gone, routing goes on as if there were no focus.
        if (const auto focus = focusOfTouch.find(event.id); focus != focusOfTouch.end() && focus->second) {
            return offer(focus->second, &Node::onTouch, event);
        }
        const Point at{event.x, event.y};
        if (offer(listenersAt(overlay, &Node::onTouch, at), &Node::onTouch, event)) return true;
        if (focusOfAll) return offer(focusOfAll, &Node::onTouch, event);
        return offer(listenersAt(stage, &Node::onTouch, at), &Node::onTouch, event);
    }

    // Follows the finger, and answers who hears the event as a tap. They are found before the lift is delivered, so
    // that a tap never lands on what the lift has only just opened or uncovered.
    Listeners track(const TouchEvent& event) {
        const Point at{event.x, event.y};
        if (event.phase == TouchPhase::Began) {
            // Starting afresh drops a record or focus left under the same id by a touch whose lift
            // never arrived.
            fingers[event.id] = {.start = at};
            focusOfTouch.erase(event.id);
        }
        const auto known = fingers.find(event.id);
        if (known == fingers.end()) return {};
        Finger& finger = known->second;
        // Straying is final: from (0, 0), a move to (6, 8) is exactly 10 units and still a tap,
        // but after (12, 0) coming back does not restore it.
        finger.isTap = finger.isTap && std::hypot(at.x - finger.start.x, at.y - finger.start.y) <= TAP_SLOP;
        const bool isTap = finger.isTap && event.phase == TouchPhase::Ended;
        if (event.isLift()) fingers.erase(known);
        if (!isTap) return {};
        Listeners listeners = listenersAt(overlay, &Node::onTap, at);
        for (Weak<Node>& node : listenersAt(stage, &Node::onTap, at)) listeners.push_back(std::move(node));
        return listeners;
    }
};

// The routing refers to `stage` and `overlay`, which are declared before it and so are built first
// and destroyed last.
Display::Display(Viewport viewport)
    : viewport(viewport), routing_(std::make_unique<Routing>(Routing{.stage = stage, .overlay = overlay})) {}

Display::~Display() = default;

void Display::setFocus(Node& node, int touchId) {
    routing_->focusOfTouch[touchId] = node;
}

void Display::releaseFocus(int touchId) {
    routing_->focusOfTouch.erase(touchId);
}

void Display::setFocus(Node& node) {
    routing_->focusOfAll = node;
}

void Display::releaseFocus() {
    routing_->focusOfAll = {};
}

void Display::dispatch(const TouchEvent& event) {
    const auto& fingers = routing_->fingers;
    // Must be worked out before `track` changes the fingers. A second finger that came down while
    // the first was held stays ignored after the first lifts, as its later events are neither
    // known nor a beginning.
    const bool isFirstFinger = fingers.contains(event.id) || (fingers.empty() && event.phase == TouchPhase::Began);
    if (!isMultitouch && !isFirstFinger) return;

    const Listeners tapped = routing_->track(event);
    if (!routing_->route(event)) onTouch.emit(event);
    // Released after routing, so that the focused node still hears the lift.
    if (event.isLift()) releaseFocus(event.id);
    for (const Weak<Node>& node : tapped) {
        if (!node || offer(node, &Node::onTap, event)) break; // what the lift destroyed still covers what lay below
    }
}

Node* Display::find(std::string_view pathOrText) const {
    Node* found = findIn(overlay, pathOrText);
    return found ? found : findIn(stage, pathOrText);
}

Node* Display::receiverAt(Point at) const {
    // Goes through the routing's references because the hit test needs mutable groups, and the
    // members are const in here.
    Listeners listeners = listenersAt(routing_->overlay, &Node::onTouch, at);
    if (listeners.empty()) listeners = listenersAt(routing_->stage, &Node::onTouch, at);
    return listeners.empty() ? nullptr : listeners.front().get();
}

bool Display::isTouched() const {
    // Counts the fingers that `dispatch` let through; one it ignored leaves no record.
    return !routing_->fingers.empty();
}

} // namespace platform
