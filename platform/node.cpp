/*
 * Links nodes into a tree and works out where each one lies. A group's children form a doubly
 * linked list threaded through the nodes, changed only by `insert` and `removeSelf`; ownership is
 * a separate list of those the group made. Placement comes from `transform`, and the bounds of a
 * group are its children's boxes passed through their transforms. Both are worked out at each
 * call, so a moved or resized child needs no notice to its parents.
 */
#include "platform/node.hpp"

#include "platform/scheduler.hpp"
#include "platform/transform.hpp"
#include "platform/utf8.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Relies on `ReferencePoint` being listed row by row, three to a row: BottomCenter is 7, so column
// 1 and row 2, which in a 40 by 20 box at the origin is (20, 20).
Point pointOf(Box box, ReferencePoint point) {
    const int column = static_cast<int>(point) % 3;
    const int row = static_cast<int>(point) / 3;
    return {box.l + box.width() * column / 2, box.t + box.height() * row / 2};
}

bool hasFixedPivot(Node::Kind kind) {
    return kind == Node::Kind::Group || kind == Node::Kind::Line;
}

// None when the group holds no leaf at any depth.
std::optional<Box> extentOf(const Group& group) {
    std::optional<Box> extent;
    for (const Node* child = group.firstChild(); child; child = child->nextSibling()) {
        const bool isGroup = child->kind() == Node::Kind::Group;
        const auto own = isGroup ? extentOf(static_cast<const Group&>(*child)) : child->localBounds();
        // An empty group is passed over, since counting it as a box at its origin could stretch
        // the extent.
        if (!own) continue;
        const Box placed = child->transform().apply(*own);
        extent = extent ? unite(*extent, placed) : placed;
    }
    return extent;
}

} // namespace

Node::~Node() {
    removeSelf();
}

void Node::setReferencePoint(ReferencePoint point) {
    reference_ = point;
    if (hasFixedPivot(kind_)) fixedPivot_ = pointOf(localBounds(), point);
}

void Node::swallowTouches() {
    onTouch = onTap = [](const TouchEvent&) { return true; };
}

Box Node::contentBounds() const {
    Transform toContent = transform();
    // Each outer transform goes on the left, to be applied after the inner ones; the box is taken
    // once, at the end, so it does not grow at each turned level.
    for (const Node* group = parent_; group; group = group->parent_) toContent = group->transform() * toContent;
    return toContent.apply(localBounds());
}

void Node::removeSelf() {
    if (!parent_) return;
    (previous_ ? previous_->next_ : parent_->first_) = next_;
    (next_ ? next_->previous_ : parent_->last_) = previous_;
    // Cleared after the relinking, which reaches the ends of the list through it. `owned_` is
    // untouched: a child the group made still dies with it.
    parent_ = nullptr;
    previous_ = next_ = nullptr;
}

Point Node::pivot() const {
    return hasFixedPivot(kind_) ? fixedPivot_ : pointOf(localBounds(), reference_);
}

Transform Node::transform() const {
    Transform map{.across = {xScale, 0}, .down = {0, yScale}};
    if (rotation != 0) {
        if (rotation != turnedBy_) {
            const double radians = rotation * (std::numbers::pi / 180);
            turnedBy_ = rotation;
            cosine_ = std::cos(radians);
            sine_ = std::sin(radians);
        }
        map.across = {cosine_ * xScale, sine_ * xScale};
        map.down = {-sine_ * yScale, cosine_ * yScale};
    }
    // Puts the pivot at (x, y): with pivot (20, 10), scale 2 and position (100, 50) the origin is
    // (60, 30), and the pivot lands on 60 + 40, 30 + 20.
    map.origin = position() - map.turn(pivot());
    return map;
}

// Must run while the list still exists: a dying child unlinks itself through `first_` and `last_`,
// and one that lives elsewhere would keep a dead parent.
Group::~Group() {
    clear();
}

void Group::insert(Node& child) {
    // Comes first, because a child that is already the last here would otherwise become its own
    // previous sibling.
    child.removeSelf();
    child.parent_ = this;
    child.previous_ = last_;
    (last_ ? last_->next_ : first_) = &child;
    last_ = &child;
}

void Group::clear() {
    while (first_) first_->removeSelf();
    // Newest first, as members die: a later child may refer to an earlier one.
    while (!owned_.empty()) {
        const auto child = std::move(owned_.back());
        owned_.pop_back();
    }
}

Box Group::localBounds() const {
    return extentOf(*this).value_or(Box{});
}

Image::Image(const Picture& picture) : Node(Kind::Image), picture_(&picture), size_{picture.width, picture.height} {}

Sprite::Sprite(Assets& assets, const SpriteSheet& sheet) : Image(assets.picture(sheet.image)), sheet_(&sheet) {
    setSize(sheet.frameWidth, sheet.frameHeight);
}

void Sprite::play(Scheduler& scheduler) {
    const int count = std::max(sheet_->frameCount, 1);
    playing_ = scheduler.every(static_cast<double>(sheet_->time) / count,
                               [this, count] { currentFrame = currentFrame % count + 1; });
}

Box Sprite::source() const {
    const int frame = std::clamp(currentFrame, 1, std::max(sheet_->frameCount, 1)) - 1;
    const auto index = static_cast<std::size_t>(frame);
    // A frame past the end of `cells` falls back to its own number. In 4 columns, cell 6 is column
    // 2 of row 1, both from 0.
    const int cell = index < sheet_->cells.size() ? sheet_->cells[index] : frame;
    const int column = sheet_->columns > 0 ? cell % sheet_->columns : cell;
    const int row = sheet_->columns > 0 ? cell / sheet_->columns : 0;
    const double width = sheet_->frameWidth;
    const double height = sheet_->frameHeight;
    return {column * width, row * height, (column + 1) * width, (row + 1) * height};
}

// An empty text keeps this size of one line, since `setText` returns at once when nothing changes.
Text::Text(const Font& font, std::string_view text) : Node(Kind::Text), font_(&font), size_{0, font.lineHeight()} {
    setText(text);
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    size_ = {0, font_->lineHeight() * static_cast<double>(std::ranges::count(text_, '\n') + 1)};
    for (std::string_view rest = text_; !rest.empty();) size_.x = std::max(size_.x, font_->measure(takeLine(rest)));
}

Rect::Rect(double width, double height, Color color) : Node(Kind::Rect), size_{width, height} {
    fillColor = color;
}

Rect::Rect(Box box, Color color) : Rect(box.width(), box.height(), color) {
    setReferencePoint(ReferencePoint::TopLeft);
    setPosition({box.l, box.t});
}

Line::Line(std::vector<Point> points, Color color, double strokeWidth)
    : Node(Kind::Line), points_(std::move(points)), strokeWidth_(strokeWidth) {
    fillColor = color;
}

Line::Line(Box box, Color color, double strokeWidth)
    : Line(std::vector<Point>{{box.l, box.t}, {box.r, box.t}, {box.r, box.b}, {box.l, box.b}, {box.l, box.t}}, color,
           strokeWidth) {}

Box Line::localBounds() const {
    if (points_.empty()) return {};
    const double half = strokeWidth_ / 2;
    const auto around = [half](Point p) { return Box{p.x - half, p.y - half, p.x + half, p.y + half}; };
    // Begun from a real point rather than an empty box, which could draw the origin in. Points (0,
    // 0) and (10, 0) with a stroke of 2 give (-1, -1) to (11, 1).
    Box bounds = around(points_.front());
    for (const Point point : points_) bounds = unite(bounds, around(point));
    return bounds;
}

} // namespace platform
