/*
 * Shows the ship's life as up to three animated pips, 16 units apart, each of which listens to the
 * life event for itself and switches its own visibility.
 */
#include "lib/tarvel/base/display/huddisplay.hpp"

#include "lib/util/env.hpp"

namespace ombrax {
namespace {

constexpr SpriteSheet life_ss{.image = "asset_gameui/display_life_ss.png",
                              .sequence = "display_life_ss",
                              .frameWidth = 41,
                              .frameHeight = 48,
                              .frameCount = 2,
                              .time = 10};

} // namespace

LifeDisplay::LifeDisplay(const Toolkit& toolkit)
    : HudDisplay(toolkit, "lib.tarvel.base.display.lifedisplay", {102, toolkit.env.visible.t + 18}) {
    for (int i = 0; i < 3; ++i) {
        Sprite& pip = toolkit.addSprite(*this, life_ss, 0.5, {16.0 * i, 0});
        pip.play(toolkit.scheduler);
        // The comparison includes equality: life 0 still shows the first pip, life 2 shows all
        // three, and a negative life shows none.
        listen(StatusEvent::DISPLAY_LIFE, [&pip, i](double life) { pip.isVisible = i <= life; });
    }
}

} // namespace ombrax
