// A scrolling list of equally high rows, each drawn by a callback.
#pragma once

#include "platform/scrollview.hpp"

namespace platform {

class TableView final : public ScrollView {
public:
    struct Layout {
        double width = 0;
        double height = 0;
        double rowHeight = 0;
        double bottomMargin = 0;
        Color lineColor{140, 170, 220, 70}; // between rows
    };

    struct Row {
        std::size_t index = 0;
        double width = 0;
        double height = 0;
        Rect& background; // clear until it is given a colour
        Group& view;      // its origin is the row's top-left corner
    };

    // A press ends in a tap when it was short and in a release otherwise. One that turns into a scroll ends in
    // neither, and the table redraws its row.
    enum class Phase { Press, Release, Tap };

    TableView(const Platform& platform, const Layout& layout);

    // May destroy the table at a release or a tap.
    std::function<void(const Row&, Phase)> onRowTouch;

    // Replaces every row and returns to the top.
    void setRows(std::size_t count, std::function<void(const Row&)> onRender);
    // Clears the row and its background, and has it drawn again.
    void redraw(std::size_t index);

private:
    void pressed(Press press, Point at) override;

    const Scheduler& scheduler_;
    Layout layout_;
    std::vector<Row> rows_;
    std::function<void(const Row&)> onRender_;
    std::optional<std::int64_t> pressedInFrame_;
};

} // namespace platform
