/*
 * Shows the count of remaining ships beside an icon, rewriting the label from the value of each
 * event, with a vertical offset taken from the environment.
 */
#include "lib/tarvel/base/display/huddisplay.hpp"

#include "lib/tarvel/type/fonttype.hpp"
#include "lib/util/env.hpp"

namespace ombrax {

RemainDisplay::RemainDisplay(const Toolkit& toolkit)
    : HudDisplay(toolkit, "lib.tarvel.base.display.remaindisplay", {12, toolkit.env.visible.t + 7}) {
    addImage("asset_gameui/display_dragon.png", {0, 5});
    auto& number = add<NumberLabel>(toolkit, "0", 30, Point{47, -6 + ajustset(toolkit.env).remain});
    listen(StatusEvent::DISPLAY_REMAIN, [&number](double value) { number.setText(numberText(value)); });
}

} // namespace ombrax
