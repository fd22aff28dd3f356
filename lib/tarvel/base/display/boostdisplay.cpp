/*
 * Draws the boost gauge as a bar that glides towards its value. A status event only stores a
 * target scale, and a step on each frame eases the bar to it, so the bar trails the gauge. A
 * second image in the same place covers the bar when the gauge is low, and a third flashes when
 * boost becomes available again.
 */
#include "lib/tarvel/base/display/huddisplay.hpp"

#include "lib/tarvel/base/status.hpp"
#include "lib/tarvel/sound/seplayer.hpp"
#include "lib/util/env.hpp"
#include "lib/util/mathutil.hpp"
#include "platform/scheduler.hpp"

#include <algorithm>

namespace ombrax {
namespace {

constexpr Point BAR{68.5, 6};

// A full gauge gives 0.5, the scale at which addImage places every image, and a half-full one
// gives 0.25.
constexpr double scaleOf(double gauge) {
    return 0.5 * gauge / Status::max_boost_limit;
}

} // namespace

BoostDisplay::BoostDisplay(const Toolkit& toolkit)
    : HudDisplay(toolkit, "lib.tarvel.base.display.boostdisplay", {85, toolkit.env.visible.t + 10}) {
    addImage("asset_gameui/display_guage_base.png", {66.5, 5});
    bar_ = &addImage("asset_gameui/display_boost.png", BAR);
    warning_ = &addImage("asset_gameui/display_boost_y.png", BAR);
    warning_->isVisible = false;
    addImage("asset_gameui/display_guage_over.png", {0, 0});
    flash_ = &addImage("asset_gameui/display_boost.png", BAR);
    flash_->blendMode = BlendMode::Add;
    flash_->alpha = 0.01;

    // The floor of 0.001 keeps the bar's scale above zero when the gauge is empty.
    listen(StatusEvent::DISPLAY_BOOST, [this](double gauge) { target_ = std::max(0.001, scaleOf(gauge)); });
    listen(StatusEvent::DISPLAY_BOOSTENABLE, [this](double) { flash(); });
    stepping_ = toolkit.scheduler.enterFrame.listen([this] { step(); });
}

void BoostDisplay::step() {
    easeToward(bar_->xScale, target_, 6);
    warning_->xScale = bar_->xScale;
    // Tests the target and not the eased bar, so the warning shows at once while the bar is still
    // moving.
    warning_->isVisible = target_ < scaleOf(Status::lowest_boost_limit);
}

void BoostDisplay::flash() {
    warning_->isVisible = false;
    toolkit.se.addSE(SEType::BOOST_ENABLED);
    flash_->alpha = 1;
    flashing_ = toolkit.scheduler.tween(*flash_, {.time = 1000, .alpha = 0.01});
}

} // namespace ombrax
