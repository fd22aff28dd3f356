/*
 * Gives game objects their way out of play and their ways of reaching the rest of the game.
 * Pictures, sounds, status events and requests for new objects all go through the shared World.
 * Running out of durability only sets a flag here; destroy does the actual taking away.
 */
#include "lib/tarvel/base/gameobject.hpp"

#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/sound/seplayer.hpp"

namespace ombrax {

Actor::Actor(World& world, Point at) : world(world), id(world.ids.getUniqueID()) {
    setPosition(at);
}

void Actor::destroy() {
    // Marked before anything else runs, so a call that leads back here returns at once and
    // onDestroy runs only once.
    if (std::exchange(isDestroyed_, true)) return;
    onDestroy();
    listeners_.clear();
    removeSelf();
    expire();
}

bool Actor::wearDown(double damage) {
    set.durability -= damage;
    // With 3 left, damage 3 gives 0 and damage 5 gives -2; both use the object up and leave it at
    // 0.
    if (set.durability > 0) return false;
    set.durability = 0;
    set.removed = true;
    return true;
}

void Actor::cull() {
    set.removed = true;
    isVisible = false;
    hit.enabled = false;
}

Image& Actor::addImage(std::string_view path, double scale, Point at) {
    return world.addImage(*this, path, scale, at);
}

Sprite& Actor::addSprite(const SpriteSheet& sheet, double scale, Point at) {
    return world.addSprite(*this, sheet, scale, at);
}

TimelineClip& Actor::addClip(const MotionTable& table, double scale, Point at) {
    auto& clip = add<TimelineClip>(world, table);
    clip.setScale(scale);
    clip.setPosition(at);
    return clip;
}

void Actor::send(StatusEvent::Name name, double value, double second) const {
    world.dispatcher.send(StatusEvent{name, value, second});
}

void Actor::addSE(SEType sound) const {
    world.se.addSE(sound);
}

void Actor::addEffect(EffectType type, Point at, Param&& param) const {
    world.post(ObjectAddEvent::ADD_TO_EFFECT, type, at, param);
}

void Actor::addBullet(EnemyType type, Point at, Param&& param) const {
    world.post(ObjectAddEvent::ADD_TO_BULLET, type, at, param);
}

void Actor::addDuplicater(EnemyType type, Point at, Param&& param) const {
    world.post(ObjectAddEvent::ADD_TO_DUPLICATER, type, at, param);
}

} // namespace ombrax
