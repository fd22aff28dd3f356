/*
 * Implements what boss pieces share: the damage flash, the inert links of a chain, the pictures
 * that bridge them and the walls that ride on a body. Sinews and body-bound walls keep references,
 * so the segment or body must outlive their use.
 */
#include "lib/tarvel/bigenemy/bosspart.hpp"

#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {

bool BossPart::fadeFlash() {
    return fadeDamageFlash(set);
}

void BossPart::flinch(BossPart& hurt, SEType sound) const {
    hurt.set.damagecolored = DAMAGE_FLASH;
    addSE(sound);
    send(StatusEvent::ADD_SCORE, 0);
}

Segment::Segment(World& world, Point at, std::string_view image, double scale, Box edges)
    : BossPart(world, at), img(addImage(image, scale)) {
    set.durability = 8;
    setHit(edges);
}

Sinew::Sinew(const World& world, Segment& from, const Card& card)
    : from_(from), img_(world.addImage(from, card.image, card.girth)), slack_(card.slack) {
    img_.setReferencePoint(ReferencePoint::CenterLeft);
    img_.isVisible = false;
    // Inserting the segment's own picture again puts it over the sinew just added.
    from.insert(from.img);
    from.hit.bringToFront();
}

void Sinew::reach(Point to) const {
    const double length = calcDistance(from_.position(), to);
    img_.isVisible = length > slack_;
    // The picture turns with its segment, so that rotation is taken off: a direction of 90 from a
    // segment at 30 needs 60.
    img_.rotation = calcAngle(from_.position(), to) - from_.rotation;
    img_.xScale = length / img_.width();
}

// The base is built first, so topLeft is called before the member takes it over.
BossWall::BossWall(World& world, Point size, std::function<Point()> topLeft)
    : WallHitStand(world, topLeft(), {.h = size.y, .w = size.x}), topLeft_(std::move(topLeft)) {}

BossWall::BossWall(World& world, const Node& body, Box edges)
    : BossWall(world, {edges.width(), edges.height()}, [&body, edges] {
          return body.position() + Point{edges.l, edges.t};
      }) {}

void BossWall::dismiss() {
    hit.enabled = false;
    set.removed = true;
}

} // namespace ombrax
