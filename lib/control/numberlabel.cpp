/*
 * Draws one text twice, a dark copy shifted by 0.5 under a white one, and changes both together.
 */
#include "lib/control/numberlabel.hpp"

#include "lib/tarvel/type/fonttype.hpp"

namespace ombrax {

NumberLabel::NumberLabel(const Toolkit& toolkit, std::string_view text, double size, Point at)
    : shadow_(toolkit.addText(*this, text, FontType::UI_FONT_1M, size, colorset::NEAR_BLACK, {0.5, 0.5})),
      face_(toolkit.addText(*this, text, FontType::UI_FONT_1M, size, colorset::WHITE)) {
    // Anchored top left, so both copies keep their place when the text's length changes.
    shadow_.setReferencePoint(ReferencePoint::TopLeft);
    face_.setReferencePoint(ReferencePoint::TopLeft);
    setPosition(at);
}

void NumberLabel::setText(std::string_view text) {
    shadow_.setText(text);
    face_.setText(text);
}

} // namespace ombrax
