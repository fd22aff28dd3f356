// A hit box: upright, with edges relative to its owner's position, whatever the owner's picture does.
#pragma once

#include "lib/util/toolkit.hpp"

namespace ombrax {

class HitSquareShape : public Box {
public:
    // No box: it hits nothing.
    HitSquareShape() = default;
    // While hit boxes are shown, draws itself into `shownIn` if that is given.
    HitSquareShape(const Toolkit& toolkit, Box edges, Group* shownIn);

    int id = -1;
    bool enabled = false;

    void resize(Box edges);
    void setColor(Color color);
    // Draws the shown box over the pictures that its owner has added since.
    void bringToFront();

    [[nodiscard]] Box placedAt(Point at) const { return {at.x + l, at.y + t, at.x + r, at.y + b}; }

private:
    std::unique_ptr<Rect> shape_;
};

} // namespace ombrax
