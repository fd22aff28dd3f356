/*
 * Launches enemy bullets and moves them frame by frame. Each constructor works out the flight
 * through the launch rule, directly or by way of fire, and turns the picture to match. From then
 * on render counts the frame and hands over to the family's step. Straight shots keep the velocity
 * they were given, while steered ones ask their course for a new movement each frame and pull
 * their tail after them.
 */
#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {
namespace {

// The dark sheet's orb fills far more of its frame than the white darts do; at their scale it would dwarf the hit box.
constexpr double DARK_HEAD_SHARE = 0.55;

void pulse(Sprite& sprite, int frames) {
    cycle(sprite, frames, 2, 2);
}

} // namespace

// The hit box is a square around the position: a reach of 5 makes it 10 wide.
Bullet::Bullet(World& world, Point at, double reach) : GameObject(world, at) {
    set.durability = 1;
    setHit({-reach, -reach, reach, reach});
}

void Bullet::render(Scroll scroll) {
    // The count is raised before the step, so the first step sees frame 1.
    ++frames;
    step(scroll);
}

double Bullet::fire(Param& param, double defaultSpeed) {
    const Course course = launch(world, position(), param, defaultSpeed);
    // The movement is taken from the course once, so a later change of difficulty speed does not
    // reach a bullet in flight.
    velocity = course.step(dt().bs1);
    return course.angle;
}

PlainShot::PlainShot(World& world, Point at, Param& param, double reach)
    : Bullet(world, at, reach), img(world.assets, bulletSheet(bullet1w_ss)) {
    insert(img);
    img.rotation = fire(param, 2);
}

void PlainShot::step(Scroll /*scroll*/) {
    pulse(img, frames);
    moveBy(velocity);
}

ColoredShot::ColoredShot(World& world, Point at, Param& param, double reach, const Look& look)
    : Bullet(world, at, reach), thinnest_(look.thinnest) {
    const std::string path =
        "asset/cmenemy/BULLET_LAST_" + std::string(nameOf(orDefault(param.color, look.color))) + ".png";
    const auto addCopy = [&](BlendMode blend) -> Image& {
        Image& copy = addImage(path, 1, look.offset);
        copy.setScale(look.scale.x, look.scale.y);
        copy.blendMode = blend;
        return copy;
    };
    // The multiplied copy goes in first and the added one second, and only the second is kept in
    // core_, so the rim holds its size while the core flickers.
    addCopy(BlendMode::Multiply);
    core_ = &addCopy(BlendMode::Add);
    rotation = fire(param, 2) + 180;
}

void ColoredShot::step(Scroll /*scroll*/) {
    // A thinnest of 300 gives a y scale between 0.3 and 0.5.
    core_->yScale = world.visual.between(thinnest_, 500) / 1000;
    moveBy(velocity);
}

// The course is launched before the sprites are made, in the order that the members are declared,
// and its angle then turns the head.
SteeredBullet::SteeredBullet(World& world, Point at, Param& param, double defaultSpeed, const SpriteSheet& white)
    : Bullet(world, at, 5), course(launch(world, at, param, defaultSpeed)), img_(addBulletSprite(white)),
      tail_(at, [&](int place) -> Node& { return addTail(white, place); }) {
    // A white head is scaled 2.5 by 2, a dark one 1.375 by 1.1.
    const double share = isWhite() ? 1 : DARK_HEAD_SHARE;
    img_.setScale(2.5 * share, 2 * share);
    img_.rotation = course.angle;
    addSE(SEType::EMEMY_SHOT_1);
}

Sprite& SteeredBullet::addTail(const SpriteSheet& white, int place) {
    Sprite& tail = addBulletSprite(white);
    tail.blendMode = isWhite() ? BlendMode::Add : BlendMode::Multiply;
    // Tails grow thinner and fainter with their place: place 2 has a y scale of 0.7 and an alpha
    // of 0.7.
    tail.setScale(2.5, 0.9 - 0.1 * place);
    tail.alpha = 1 - 0.15 * place;
    return tail;
}

void SteeredBullet::step(Scroll /*scroll*/) {
    // Steering comes before the move so that it takes effect in the same frame, and the tail
    // follows last, from the new position and angle.
    steer();
    moveBy(course.step());
    img_.rotation = course.angle;
    pulse(img_, frames);
    tail_.follow(position(), course.angle);
    // The cast holds because addTail makes every tail, and makes it a Sprite.
    for (Node* tail : tail_.tails()) pulse(static_cast<Sprite&>(*tail), frames);
}

void SteeredBullet::hittedWall(const WallContact& /*contact*/) {
    // The ring appears at the first tail, whose position is added to the bullet's as an offset, so
    // there must be at least one tail.
    if (wearDown(1)) addEffect(EffectType::HIT_BULLET_1, position() + tail_.tails().front()->position());
}

} // namespace ombrax
