/*
 * Runs the frame count that effects live by, and holds their shared helpers along with the
 * explosion and the puff. Each render raises `frames`, lets the subclass animate through step(),
 * and then checks for the end of life.
 */
#include "lib/tarvel/effect/effect.hpp"

namespace ombrax {

void Effect::render(Scroll scroll) {
    ++frames;
    step(scroll);
    // step() thus sees 1 up to `life`. An UNTIMED life of 0 is never met, as `frames` is already 1
    // here.
    if (frames == life) set.removed = true;
}

Image& Effect::addBlended(std::string_view path, BlendMode blend, double scale) {
    Image& image = addImage(path, scale);
    image.blendMode = blend;
    return image;
}

Rect& Effect::addCover(Color color, BlendMode blend) {
    auto& cover = add<Rect>(Box{0, 0, world.env.screen_width, world.env.screen_height}, color);
    cover.blendMode = blend;
    return cover;
}

void Effect::scatter() {
    setScale(percent(100, 200));
    rotation = world.visual.angle();
}

// The margin must be at most half the screen's shorter side, or the clamp bounds would cross.
void Effect::keepInside(double margin) {
    x = std::clamp(x, margin, Env::gameScreen_width - margin);
    y = std::clamp(y, margin, Env::gameScreen_height - margin);
}

void Effect::easeScale(Node& node, double target, double divisor) {
    easeToward(node.xScale, target, divisor);
    node.yScale = node.xScale;
}

namespace {

// From white heat to a deep orange: a multiplying tint takes some green and more blue.
Color fireTint(VisualRandom& visual) {
    // A warmth of 60 gives {255, 195, 105}, and 0 gives pure white, which leaves the picture
    // untinted.
    const double warmth = visual.between(0, 60);
    return {255, static_cast<int>(255 - warmth), static_cast<int>(255 - 2.5 * warmth)};
}

} // namespace

Explosion::Explosion(World& world, Point at, int life, double scale, std::optional<SEType> sound,
                     const SpriteSheet& sheet)
    : Effect(world, at, life), img(addSprite(sheet, scale)), smoke_(addSprite(explosion1_ss, scale * 0.8)),
      smokeScale_(scale * 0.8) {
    img.setSize(explosion1_ss.frameWidth, explosion1_ss.frameHeight);
    img.rotation = world.visual.angle();
    // Replaces the scale given to addSprite, so a blast is 0.6 to 1.15 times the asked size.
    img.setScale(scale * percent(60, 115));
    img.fillColor = fireTint(world.visual);
    smoke_.rotation = world.visual.angle();
    smoke_.currentFrame = explosion1_ss.frameCount - 1;
    smoke_.alpha = 0;
    smoke_.isVisible = false;
    if (sound) addSE(*sound);
}

void Explosion::step(Scroll /*scroll*/) {
    // The last render shows the last frame. A life of 30 starts at 15 - 29 / 2 = 1, and a life of
    // 20 at 15 - 19 / 2 = 6.
    img.currentFrame = explosion1_ss.frameCount - (life - frames) / 2;
    thin();
}

void Explosion::thin() {
    // Falls from 1 to 0 over the renders after the thinning, so the fade joins on at VEIL. The max
    // avoids a division by zero in a life of 10.
    const double left = static_cast<double>(life - frames) / std::max(1, life - FULL - THINNING);
    if (frames <= FULL) {
        img.alpha = 1;
    } else if (frames <= FULL + THINNING) {
        img.alpha = 1 - (1 - VEIL) * (frames - FULL) / THINNING;
    } else {
        img.alpha = VEIL * left;
    }
    // The smoke comes up as the fire thins, spreads and drifts upward, and is gone with the blast.
    smoke_.alpha = 0.8 * VEIL * std::min(1.0, std::max(0, frames - FULL) / static_cast<double>(THINNING)) *
                   std::min(1.0, 2 * left);
    // Reckoned from the fixed base scale, so the growth does not compound: 1.36 times at frame 30.
    smoke_.setScale(smokeScale_ * (1 + 0.012 * frames));
    smoke_.y -= 0.25;
    smoke_.isVisible = world.env.isHigh && smoke_.alpha > 0;
}

Puff::Puff(World& world, Point at, std::string_view image, BlendMode blend, double shrinkage)
    : Effect(world, at, 120), shrinkage_(shrinkage) {
    addBlended(image, blend, percent(51, 80));
    // Scales the whole effect by 1 to 2, on top of the image's own 0.51 to 0.8.
    scatter();
}

void Puff::step(Scroll /*scroll*/) {
    y -= 0.5;
    fadeOut(*this, 0.01);
    shrink(*this, shrinkage_);
}

} // namespace ombrax
