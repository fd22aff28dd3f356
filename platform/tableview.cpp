/*
 * Builds a background, a line and a group for each row inside the scrolling content, and lets the
 * caller's callback draw into the group. Presses arrive from `ScrollView` in content coordinates
 * and are turned into a row index. `pressedInFrame_` links the start of a press to its end, and
 * tells a tap from a release.
 */
#include "platform/tableview.hpp"

#include "platform/platform.hpp"
#include "platform/scheduler.hpp"

namespace platform {
namespace {

constexpr int TAP_FRAMES = 12;
constexpr double LINE_WIDTH = 0.5;
constexpr Color CLEAR{.a = 0};

} // namespace

TableView::TableView(const Platform& platform, const Layout& layout)
    : ScrollView(platform, layout.width, layout.height), scheduler_(platform.scheduler), layout_(layout) {}

void TableView::setRows(std::size_t count, std::function<void(const Row&)> onRender) {
    onRender_ = std::move(onRender);
    // A press that began on the old rows must not end on a new one.
    pressedInFrame_.reset();
    rows_.clear();
    content.clear();
    double top = 0;
    for (std::size_t index = 0; index < count; ++index, top += layout_.rowHeight) {
        const Box box{0, top, layout_.width, top + layout_.rowHeight};
        auto& background = content.add<Rect>(box, CLEAR);
        content.add<Rect>(Box{box.l, box.b - LINE_WIDTH, box.r, box.b}, layout_.lineColor);
        auto& view = content.add<Group>();
        view.y = top;
        rows_.push_back({index, box.width(), box.height(), background, view});
        // The reference holds only during the call, since the next `push_back` may move the rows.
        onRender_(rows_.back());
    }
    setContentHeight(top + layout_.bottomMargin);
    scrollTo(0);
}

void TableView::redraw(std::size_t index) {
    const Row& row = rows_.at(index);
    row.background.fillColor = CLEAR;
    row.view.clear();
    onRender_(row);
}

void TableView::pressed(Press press, Point at) {
    // With rows 40 high, 95 falls in row 2. A negative value is raised to 0 first, as it has no
    // valid conversion to an unsigned index.
    const auto index = static_cast<std::size_t>(std::max(at.y, 0.0) / layout_.rowHeight);
    if (index >= rows_.size() || !onRowTouch) return;
    if (press == Press::Began) {
        pressedInFrame_ = scheduler_.frame();
        return onRowTouch(rows_[index], Phase::Press);
    }
    const auto began = std::exchange(pressedInFrame_, std::nullopt);
    if (!began) return;
    if (press == Press::Abandoned) return redraw(index);
    // Copies, which outlive a table that the listener destroys.
    const auto listener = onRowTouch;
    const Row row = rows_[index];
    // A lift 12 frames after the press is still a tap, and one after 13 is a release.
    listener(row, scheduler_.frame() - *began <= TAP_FRAMES ? Phase::Tap : Phase::Release);
}

} // namespace platform
