/*
 * Runs a boss one frame at a time: render calls fight until startDeath sets the dying flag, and
 * die from then on. The death helpers share what startDeath records, namely the restarted counter
 * and the place about which tremble shakes.
 */
#include "lib/tarvel/bigenemy/boss.hpp"

namespace ombrax {

void Boss::render(Scroll scroll) {
    ++frames;
    if (!isDying_) {
        ++modeframes;
        fight(scroll);
        return;
    }
    // Loses one step a frame, so the 255 set by startDeath takes 175 frames to reach the floor of
    // 80.
    set.damagecolored = std::max(80, set.damagecolored - 1);
    die();
    // Twice, because an enemy that the first one kills may leave a revenge bullet.
    if (frames == 2 || frames == 3) send(StatusEvent::BANISH_BULLET);
}

void Boss::fireRevenge(Point from, double angle_err) const {
    addBullet(EnemyType::BULLET_1, from, {.aim_myship = true, .angle_err = angle_err});
}

void Boss::startDeath(Point explosion) {
    isDying_ = true;
    set.damagecolored = 255;
    // The next render raises this to 2, the first of the two counts that banish bullets.
    frames = 1;
    deathPlace = position();
    addEffect(EffectType::EXPLOSION_BOSS_1, explosion);
}

void Boss::announceDeath(StatusEvent::Name name) const {
    if (isBoss_) send(name, x, y);
}

void Boss::closeStage(StatusEvent::Name name) const {
    if (isBoss_) send(name);
}

void Boss::tremble(double strength) {
    x = deathPlace.x + strength * tremor.spread(1, 100);
    y = deathPlace.y + strength * tremor.spread(1, 100);
}

Point Boss::scatteredAbout(Point centre, Point reach) const {
    return centre + Point{world.visual.spread(1, reach.x), world.visual.spread(1, reach.y)};
}

} // namespace ombrax
