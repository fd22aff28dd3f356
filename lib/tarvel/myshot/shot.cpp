/*
 * Sets up a plain shot from its card and sounds a volley for index 1. The turn rotates only the
 * picture while step alone sets the course, so a slanting shot needs both.
 */
#include "lib/tarvel/myshot/shot.hpp"

#include "lib/tarvel/sound/seplayer.hpp"

namespace ombrax {

Shot::Shot(World& world, Point at, const ShotCard& card, Point step, double turn)
    : ShotObject(world, at), img(addImage(card.image)), step(step) {
    set = {.durability = 1, .power = card.power};
    img.setScale(card.scale.x, card.scale.y);
    img.rotation = turn;
    setHit(card.hit);
    hitw = HitSquareShape(world, {-1, -1, 1, 1}, nullptr);
}

void soundVolley(World& world, int index, SEType sound) {
    if (index == 1) world.se.addSE(sound);
}

} // namespace ombrax
