#include "lib/tarvel/effect/effect.hpp"

#include "lib/tarvel/effect/explosion1_ss.hpp"

namespace ombrax {

void Effect::render(Scroll scroll) {
    ++frames;
    step(scroll);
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

void Effect::keepInside(double margin) {
    x = std::clamp(x, margin, Env::gameScreen_width - margin);
    y = std::clamp(y, margin, Env::gameScreen_height - margin);
}

void Effect::easeScale(Node& node, double target, double divisor) {
    easeToward(node.xScale, target, divisor);
    node.yScale = node.xScale;
}

Explosion::Explosion(World& world, Point at, int life, double scale, std::optional<SEType> sound)
    : Effect(world, at, life), img(addSprite(explosion1_ss, scale)) {
    img.rotation = world.visual.angle();
    if (sound) addSE(*sound);
}

void Explosion::step(Scroll /*scroll*/) {
    img.currentFrame = explosion1_ss.frameCount - (life - frames) / 2;
}

Puff::Puff(World& world, Point at, std::string_view image, BlendMode blend, double shrinkage)
    : Effect(world, at, 120), shrinkage_(shrinkage) {
    addBlended(image, blend, percent(51, 80));
    scatter();
}

void Puff::step(Scroll /*scroll*/) {
    y -= 0.5;
    fadeOut(*this, 0.01);
    shrink(*this, shrinkage_);
}

} // namespace ombrax
