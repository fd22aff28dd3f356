#include "lib/tarvel/enemy/beamsegment.hpp"

namespace ombrax {
namespace {

constexpr std::string_view IMAGE = "asset/cmenemy/BULLET_4.png";

} // namespace

BeamSegment::BeamSegment(World& world, Point at, const SegmentCard& card)
    : Bullet(world, at, card.reach), card_(card), img_(add<Group>()) {
    if (card.isRimmed) world.addImage(img_, IMAGE).blendMode = BlendMode::Multiply;
    world.addImage(img_, IMAGE).blendMode = BlendMode::Add;
    img_.x = -card.lag;
    img_.rotation = 180;
    img_.setScale(card.scale.x, card.scale.y);
}

void BeamSegment::fireTrue(Param& param, double factor) {
    orDefault(param.angle_err, 0);
    orDefault(param.speed_err, 0);
    rotation = launchAngle(world, position(), param);
    velocity = calcMovement(rotation, orDefault(param.speed, 16) * factor);
}

void BeamSegment::step(Scroll /*scroll*/) {
    img_.xScale = std::min(card_.longest, img_.xScale + 0.08 * dt().diff);
    img_.yScale = world.visual.between(card_.thinnest, card_.thickest) / 100;
    moveBy(velocity);
}

void BeamSegment::hittedWall(const WallContact& /*contact*/) {
    if (!wearDown(1) || !card_.spark) return;
    addEffect(EffectType::HIT_BOOST, position(),
              {.asset = "asset/cmeffect/hitenemylaser.png", .scx = card_.spark, .scy = card_.spark});
}

} // namespace ombrax
