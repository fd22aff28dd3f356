// The display list: a tree of groups whose leaves are pictures, sprites, texts, rectangles and lines.
#pragma once

#include "platform/assets.hpp"
#include "platform/geometry.hpp"
#include "platform/handle.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Group;
class Scheduler;
struct Transform;

enum class BlendMode : std::uint8_t { Inherit, Normal, Add, Multiply };

enum class ReferencePoint : std::uint8_t {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

enum class TouchPhase : std::uint8_t { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    double x = 0; // content coordinates
    double y = 0;

    [[nodiscard]] bool isLift() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// A node is a member of whatever shows it, or is owned by its group; either way it leaves the tree when it dies.
// (x, y) places its reference point in the parent, and it turns and scales about that point.
class Node : public Tracked {
public:
    enum class Kind : std::uint8_t { Group, Image, Text, Rect, Line };

    virtual ~Node();

    double x = 0;
    double y = 0;
    double rotation = 0;
    double xScale = 1;
    double yScale = 1;
    double alpha = 1; // drawn as if held within 0 and 1
    bool isVisible = true;
    BlendMode blendMode = BlendMode::Inherit;
    Color fillColor; // the colour of a shape or text, the tint of a picture; a group's tints all it holds

    // Return true to take the event, false to pass it on to what lies below. A listener may destroy its node.
    std::function<bool(const TouchEvent&)> onTouch;
    std::function<bool(const TouchEvent&)> onTap;

    [[nodiscard]] Point position() const { return {x, y}; }
    void setPosition(Point p) { x = p.x, y = p.y; }
    void setScale(double scale) { xScale = yScale = scale; }
    void setScale(double across, double down) { xScale = across, yScale = down; }

    // Leaves x and y as they are. A leaf's starts at its centre and follows its size; a group's starts at its origin
    // and is measured from what it holds at the call.
    void setReferencePoint(ReferencePoint point);

    // Makes this node take every touch that reaches it.
    void swallowTouches();

    // The size before the node's own scale and rotation.
    [[nodiscard]] double width() const { return localBounds().width(); }
    [[nodiscard]] double height() const { return localBounds().height(); }
    // The upright box around the node in content coordinates.
    [[nodiscard]] Box contentBounds() const;

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] Group* parent() const { return parent_; }
    [[nodiscard]] Node* nextSibling() const { return next_; }
    [[nodiscard]] Node* previousSibling() const { return previous_; }
    // Takes the node off the display without destroying it.
    void removeSelf();

    // The node's extent and its reference point in its own coordinates; a leaf's origin is its top-left corner.
    [[nodiscard]] virtual Box localBounds() const = 0;
    [[nodiscard]] Point pivot() const;
    // From the node's own coordinates to its parent's.
    [[nodiscard]] Transform transform() const;

protected:
    explicit Node(Kind kind) : kind_(kind) {}

private:
    friend class Group;

    Kind kind_;
    ReferencePoint reference_ = ReferencePoint::Center;
    Point fixedPivot_; // of a group or a line
    Group* parent_ = nullptr;
    Node* previous_ = nullptr;
    Node* next_ = nullptr;
    // Of the last rotation drawn: most nodes keep theirs from frame to frame.
    mutable double turnedBy_ = 0;
    mutable double cosine_ = 1;
    mutable double sine_ = 0;
};

// Draws its children in order, the last on top.
class Group : public Node {
public:
    Group() : Node(Kind::Group) {}
    ~Group() override;

    // Puts a node that lives elsewhere on top, taking it out of its former group.
    void insert(Node& child);

    // Makes a child, on top, that lives as long as this group.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *child;
        owned_.push_back(std::move(child));
        insert(made);
        return made;
    }

    // Destroys the children that it made and lets go of the others.
    void clear();

    [[nodiscard]] Node* firstChild() const { return first_; }
    [[nodiscard]] Node* lastChild() const { return last_; }
    [[nodiscard]] Box localBounds() const override;

    // Only what lies within this box of the group's own coordinates is drawn and touched.
    void setMask(Box mask) { mask_ = std::make_unique<Box>(mask); }
    [[nodiscard]] const Box* mask() const { return mask_.get(); }

private:
    friend class Node;

    Node* first_ = nullptr;
    Node* last_ = nullptr;
    std::vector<std::unique_ptr<Node>> owned_;
    std::unique_ptr<Box> mask_;
};

class Image : public Node {
public:
    explicit Image(const Picture& picture);

    // Stretches the picture to this size, before scaling.
    void setSize(double width, double height) { size_ = {width, height}; }

    [[nodiscard]] const Picture& picture() const { return *picture_; }
    // The part of the picture that is shown, in units.
    [[nodiscard]] virtual Box source() const { return {0, 0, picture_->width, picture_->height}; }
    [[nodiscard]] Box localBounds() const override { return {0, 0, size_.x, size_.y}; }

private:
    const Picture* picture_;
    Point size_;
};

// One picture cut into numbered frames of one size: a grid read row by row, unless `cells` names the grid cell (from
// 0) of each frame.
struct SpriteSheet {
    std::string_view image;
    std::string_view sequence;
    int frameWidth = 0;
    int frameHeight = 0;
    int frameCount = 0;
    int columns = 0; // 0: one row
    int time = 1000; // of the whole sequence, in milliseconds
    std::span<const int> cells;
};

class Sprite final : public Image {
public:
    // The sheet must outlive the sprite.
    Sprite(Assets& assets, const SpriteSheet& sheet);

    int currentFrame = 1; // from 1; drawn as if held within the sheet

    // Cycles through the frames without end, at most one a display frame.
    void play(Scheduler& scheduler);

    [[nodiscard]] Box source() const override;

private:
    const SpriteSheet* sheet_;
    Handle playing_;
};

// UTF-8; a line feed starts a new line. White until it is given a fill colour.
class Text final : public Node {
public:
    Text(const Font& font, std::string_view text);

    void setText(std::string_view text);
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const Font& font() const { return *font_; }
    [[nodiscard]] Box localBounds() const override { return {0, 0, size_.x, size_.y}; }

private:
    const Font* font_;
    std::string text_;
    Point size_;
};

class Rect final : public Node {
public:
    // Centred on the origin of its group.
    Rect(double width, double height, Color color);
    // Covers the box: its reference point is its top-left corner.
    Rect(Box box, Color color);

    void setSize(double width, double height) { size_ = {width, height}; }
    // Shades from the fill colour at the top edge to this one at the bottom.
    void setGradient(Color bottom) { bottom_ = bottom, hasGradient_ = true; }

    [[nodiscard]] Color bottomColor() const { return hasGradient_ ? bottom_ : fillColor; }
    [[nodiscard]] Box localBounds() const override { return {0, 0, size_.x, size_.y}; }

private:
    Point size_;
    Color bottom_;
    bool hasGradient_ = false;
};

// Straight strokes through the points, which are in the coordinates of its group while x and y are 0.
class Line final : public Node {
public:
    Line(std::vector<Point> points, Color color, double strokeWidth = 1);
    // The outline of a box.
    Line(Box box, Color color, double strokeWidth = 1);

    [[nodiscard]] std::span<const Point> points() const { return points_; }
    [[nodiscard]] double strokeWidth() const { return strokeWidth_; }
    [[nodiscard]] Box localBounds() const override;

private:
    std::vector<Point> points_;
    double strokeWidth_;
};

} // namespace platform
