/*
 * Keeps a hit box's edges and, where one was made, the translucent rectangle that shows them in
 * step.
 */
#include "lib/tarvel/base/hitsquareshape.hpp"

#include "lib/util/env.hpp"
#include "lib/util/uniqueid.hpp"

namespace ombrax {

HitSquareShape::HitSquareShape(const Toolkit& toolkit, Box edges, Group* shownIn)
    : Box(edges), id(toolkit.ids.getUniqueID()), enabled(true) {
    if (!toolkit.env.isHitVisible || shownIn == nullptr) return;
    shape_ = std::make_unique<Rect>(edges, Color{255, 0, 0, 100});
    shownIn->insert(*shape_);
}

void HitSquareShape::resize(Box edges) {
    static_cast<Box&>(*this) = edges;
    // Without a rectangle the new edges are all there is to change.
    if (!shape_) return;
    shape_->setPosition({l, t});
    shape_->setSize(width(), height());
}

void HitSquareShape::bringToFront() {
    // Inserting it again into its own parent moves it to the front.
    if (shape_) shape_->parent()->insert(*shape_);
}

void HitSquareShape::setColor(Color color) {
    if (shape_) shape_->fillColor = color;
}

} // namespace ombrax
