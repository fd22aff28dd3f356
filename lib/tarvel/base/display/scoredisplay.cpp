/*
 * Shows the score beside its caption, rewriting the label from the value of each event, with the
 * same environment offset as the rate display.
 */
#include "lib/tarvel/base/display/huddisplay.hpp"

#include "lib/tarvel/type/fonttype.hpp"
#include "lib/util/env.hpp"

namespace ombrax {

ScoreDisplay::ScoreDisplay(const Toolkit& toolkit)
    : HudDisplay(toolkit, "lib.tarvel.base.display.scoredisplay", {12, toolkit.env.visible.b - 32}) {
    addImage("asset_gameui/display_score.png", {0, 3});
    auto& number = add<NumberLabel>(toolkit, "0", 34, Point{65, -16 + ajustset(toolkit.env).score});
    listen(StatusEvent::DISPLAY_SCORE, [&number](double value) { number.setText(numberText(value)); });
}

} // namespace ombrax
