/*
 * Flies a beam piece in a straight line while its picture stretches and flickers around the hit
 * box. The constructor builds the picture from the card, and a derived kind then calls fireTrue to
 * set direction and velocity. Each step stretches the picture, fits it to the distance flown, and
 * moves the piece. The card is kept by reference and read throughout the flight.
 */
#include "lib/tarvel/enemy/beamsegment.hpp"

namespace ombrax {
namespace {

constexpr std::string_view IMAGE = "asset/cmenemy/BULLET_4.png";

} // namespace

BeamSegment::BeamSegment(World& world, Point at, const SegmentCard& card)
    : Bullet(world, at, card.reach), card_(card), img_(add<Group>()), stretch_(card.scale.x) {
    if (card.isRimmed) world.addImage(img_, IMAGE).blendMode = BlendMode::Multiply;
    world.addImage(img_, IMAGE).blendMode = BlendMode::Add;
    img_.rotation = 180;
    img_.yScale = card.scale.y;
    fitPicture();
}

// The factor scales a speed from the record as well as the default: with 0.5, the default 16
// becomes 8.
void BeamSegment::fireTrue(Param& param, double factor) {
    orDefault(param.angle_err, 0);
    orDefault(param.speed_err, 0);
    rotation = launchAngle(world, position(), param);
    velocity = calcMovement(rotation, orDefault(param.speed, 16) * factor);
}

void BeamSegment::step(Scroll /*scroll*/) {
    stretch_ = std::min(card_.longest, stretch_ + 0.08 * dt().diff);
    fitPicture();
    img_.yScale = world.visual.between(card_.thinnest, card_.thickest) / 100;
    moveBy(velocity);
}

// The picture is longer than the first frames of flight, and is squeezed so that none of it shows behind the gun.
void BeamSegment::fitPicture() {
    const double length = img_.lastChild()->width();
    // The distance flown is taken as frames times the present speed, so it holds only while the
    // velocity stays constant from birth.
    const double muzzle = -frames * calcDistance({}, velocity) - card_.recess;
    const double front = std::max(muzzle, length * stretch_ / 2 - card_.lag);
    // With speed 16, length 40, stretch 1 and no lag or recess, frame 1 has its muzzle at -16, so
    // the picture runs from -16 to 20: x is 2 and the x scale 0.9. By frame 2 the muzzle is at -32
    // and the full length shows.
    const double rear = std::max(muzzle, -length * stretch_ / 2 - card_.lag);
    img_.x = (front + rear) / 2;
    img_.xScale = (front - rear) / length;
}

void BeamSegment::hittedWall(const WallContact& /*contact*/) {
    // The wear must be applied even when the card has no spark, so it stands first in the test.
    if (!wearDown(1) || !card_.spark) return;
    addEffect(EffectType::HIT_BOOST, position(),
              {.asset = "asset/cmeffect/hitenemylaser.png", .scx = card_.spark, .scy = card_.spark});
}

} // namespace ombrax
