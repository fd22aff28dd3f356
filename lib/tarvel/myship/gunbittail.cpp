/*
 * Draws the streak from a list of past places that is shifted once per step. build must come first
 * and makes the strips; step then stretches each between two joints picked from the list at even
 * spacing.
 */
#include "lib/tarvel/myship/gunbittail.hpp"

#include "lib/util/mathutil.hpp"

#include <algorithm>

namespace ombrax {

void GunbitTail::build(const Toolkit& toolkit, GunbitColor color, std::size_t tailtgt, Point owner) {
    clear();
    isVisible = false;
    blendMode = BlendMode::Add;
    tailtgt_ = tailtgt;
    // Without this, the first step would take the way from the previous build's place as one
    // movement.
    past_ = owner;
    const std::string path = "asset/cmmyship/gunbit_tail_" + std::string(nameOf(color)) + ".png";
    double place = 0;
    for (Image*& image : afterimages_) {
        ++place;
        image = &toolkit.addImage(*this, path);
        image->setReferencePoint(ReferencePoint::CenterLeft);
        // The first strip is 2.6 thick; the eighth would come to -0.2 and is held at 0.01.
        image->setSize(0, std::max(0.01, 3 - 0.4 * place));
        image->alpha = 1 - 0.06 * place;
    }
}

void GunbitTail::step(Point owner) {
    // There are no strips before the first build or after a clear.
    if (firstChild() == nullptr) return;
    const Point moved = owner - std::exchange(past_, owner);
    // Runs from the old end, so an entry is read before it is overwritten.
    for (std::size_t i = path_.size() - 1; i > 0; --i) path_[i] = path_[i - 1] - moved;
    path_[0] = moved;

    // With a tailtgt of 3 the eight joints are entries 2, 5 and so on to 23, the last one there
    // is.
    const auto joint = [this](std::size_t i) { return path_[(i + 1) * tailtgt_ - 1] - Point{4, 0}; };
    for (std::size_t i = 0; i + 1 < afterimages_.size(); ++i) {
        Image& strip = *afterimages_[i];
        strip.setPosition(joint(i));
        strip.rotation = calcAngle(joint(i), joint(i + 1));
        strip.setSize(calcDistance(joint(i), joint(i + 1)), strip.height());
    }
}

} // namespace ombrax
