/*
 * Shows the score rate beside its caption; each rate event's value is first turned into a
 * multiplier and then into text, so the label never prints the raw value.
 */
#include "lib/tarvel/base/display/huddisplay.hpp"

#include "lib/tarvel/base/status.hpp"
#include "lib/tarvel/type/fonttype.hpp"
#include "lib/util/env.hpp"

namespace ombrax {

RateDisplay::RateDisplay(const Toolkit& toolkit)
    : HudDisplay(toolkit, "lib.tarvel.base.display.ratedisplay", {230, toolkit.env.visible.b - 32}) {
    addImage("asset_gameui/display_rate.png", {0, 3});
    auto& number = add<NumberLabel>(toolkit, "1000", 38, Point{48, -18 + ajustset(toolkit.env).score});
    listen(StatusEvent::DISPLAY_RATE, [&number](double value) { number.setText(multiplierText(multiplierOf(value))); });
}

} // namespace ombrax
