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
