/*
 * Lays out one plate and one name for each weapon in the status's list, with a single highlight
 * that moves between the slots. The events serve only as signals here: their value is ignored and
 * the state is read from the status, which must therefore outlive the gauge.
 */
#include "lib/tarvel/base/display/powerguage.hpp"

#include "lib/tarvel/base/status.hpp"
#include "lib/tarvel/type/fonttype.hpp"
#include "lib/util/env.hpp"
#include "platform/scheduler.hpp"

namespace ombrax {
namespace {

constexpr double SLOT_PITCH = 130;

} // namespace

PowerGuage::PowerGuage(const World& world)
    : HudDisplay(world, "lib.tarvel.base.display.powerguage", {8, world.env.screen_height - 30}) {
    // The whole group is halved here, so each plate is set back to scale 1 below; at addImage's
    // own 0.5 it would end up a quarter of its size.
    setScale(0.5);
    const auto addPlate = [this](std::string_view path, double left) {
        Image& plate = addImage(path, {left, 0});
        plate.setScale(1);
        return &plate;
    };
    const Status& status = world.status;
    for (const WeaponType weapon : status.myweapon_list) {
        const double left = SLOT_PITCH * static_cast<double>(names_.size());
        addPlate("asset_gameui/guage_off.png", left)->alpha = 0.8;
        // The count of names so far is the index of the current slot, so the seventh slot gets the
        // mark in place of a weapon name.
        const std::string_view name = names_.size() == 6 ? "!" : recordOf(weapon).guagename;
        names_.push_back(&world.addText(*this, name, FontType::PW_FONT1, 20, colorset::BLACK, {left + 75, 5}));
        names_.back()->setReferencePoint(ReferencePoint::TopCenter);
    }
    highlight_ = addPlate("asset_gameui/guage_on.png", 0);
    highlight_->blendMode = BlendMode::Add;
    highlight_->isVisible = false;
    pulse(0.7);

    listen(StatusEvent::GETED_ITEM, [this, &status](double) {
        // The status counts slots from 1: a highlight of 3 lies at 130 * 2 = 260.
        highlight_->x = SLOT_PITCH * (status.myguage_highlight - 1);
        highlight_->isVisible = true;
    });
    listen(StatusEvent::CHANGE_GUAGE_STATUS, [this, &status](double) {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            // A limit of 0 hides the name, and a slot past the end of the limit list keeps its
            // name.
            names_[i]->isVisible = i >= status.myweapon_limit.size() || status.myweapon_limit[i] != 0;
        }
        highlight_->isVisible = false;
    });
}

// Each tween starts the next when it ends, so the alpha swings between 0.7 and 1 without end, half
// a second each way.
void PowerGuage::pulse(double alpha) {
    pulsing_ = toolkit.scheduler.tween(*highlight_, {.time = 500, .alpha = alpha},
                                       [this, alpha] { pulse(alpha < 1 ? 1 : 0.7); });
}

} // namespace ombrax
