/*
 * Turns a placement into the field's position, scale and mask, and rebuilds the black sides and
 * the frame above it. The resting position stored by setup is what stepShake starts from, so setup
 * has to come before any shake. Only the field is jolted; maskFrame stays still over it.
 */
#include "lib/tarvel/base/gamescreen.hpp"

#include "lib/util/env.hpp"
#include "lib/util/uniqueid.hpp"

#include <algorithm>

namespace ombrax {
namespace {

constexpr int STRONGEST_JOLT = 8;

} // namespace

void GameScreen::setup(const GameScreenPlacement& placement) {
    const double scale = placement.gameScreen_scale;
    base_ = {placement.gameScreen_x, placement.gameScreen_y};
    frame_screenshake_ = 0;
    field_.setPosition(base_);
    field_.setScale(scale);

    const Box screen{base_.x, base_.y, base_.x + Env::gameScreen_width * scale,
                     base_.y + Env::gameScreen_height * scale};
    maskFrame.clear();
    if (toolkit_.env.isDebugFrame) {
        maskFrame.add<Line>(screen, Color{255, 0, 0});
        return;
    }
    // The black sides hide the rest anyway; the mask saves drawing it.
    const double reach = (STRONGEST_JOLT + 1) / scale;
    // The mask is in field units and moves with the field. At scale 0.5 the reach of 9 display
    // units becomes 18, enough to cover a jolt of 8.
    field_.setMask({-reach, -reach, Env::gameScreen_width + reach, Env::gameScreen_height + reach});
    const Box all = toolkit_.env.visible;
    for (const Box& side : {Box{all.l, all.t, all.r, screen.t}, Box{all.l, all.t, screen.l, all.b},
                            Box{screen.r, all.t, all.r, all.b}, Box{all.l, screen.b, all.r, all.b}}) {
        // A field that reaches past the visible area gives a side of negative width or height,
        // which is skipped.
        if (side.width() > 0 && side.height() > 0) maskFrame.add<Rect>(side, platform::BLACK);
    }
    addFrame(screen, scale / 2);
}

void GameScreen::addFrame(const Box& screen, double scale) {
    if (!toolkit_.env.isHigh) {
        maskFrame.add<Line>(screen, Color{255, 255, 255, 32});
        return;
    }
    const double margin = 100 * scale;
    toolkit_.addImage(maskFrame, "asset_gameui/game_frame.png", scale, {screen.l - margin, screen.t - margin})
        .setReferencePoint(ReferencePoint::TopLeft);
}

void GameScreen::stepShake() {
    if (frame_screenshake_ == 0) return;
    field_.setPosition(base_);
    // Counting from 12 gives eleven jolts; the twelfth step leaves the field at rest.
    if (--frame_screenshake_ == 0) return;
    field_.x += toolkit_.visual.spread(1, STRONGEST_JOLT);
    field_.y += toolkit_.visual.spread(1, STRONGEST_JOLT);
}

} // namespace ombrax
