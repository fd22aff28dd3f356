#include "lib/tarvel/enemy/enemy.hpp"

#include "lib/tarvel/event/duplicaterevent.hpp"

namespace ombrax {
namespace {

bool holds(Revenge rule, Difficulty difficulty) {
    using enum Difficulty;
    switch (rule) {
    case Revenge::Never: break;
    case Revenge::Insane: return difficulty == INSANE;
    case Revenge::VeryHardOrInsane: return difficulty == VERYHARD || difficulty == INSANE;
    case Revenge::VeryHardAndAbove: return difficulty >= VERYHARD;
    case Revenge::Always: return true;
    }
    return false;
}

} // namespace

bool fadeDamageFlash(Actor::Set& set) {
    if (set.damagecolored == 255) return false;
    set.damagecolored = std::min(255, set.damagecolored + 40);
    return true;
}

Enemy::Enemy(World& world, Point at, const Param& param, const KindCard& card)
    : GameObject(world, at), card_(card), gid_(card.isGroupMember ? param.gid : std::nullopt) {
    set.durability = card.scalesDurability ? std::floor(card.durability * dt().md1) : card.durability;
    set.score = card.score;
    setHit(card.hit);
}

void Enemy::render(Scroll scroll) {
    ++frames;
    step(scroll);
    if (fadeDamageFlash(set)) img->fillColor = Color::grey(set.damagecolored);
}

void Enemy::hitted(double damage) {
    if (wearDown(damage)) {
        die();
        if (gid_) world.dispatcher.send(DuplicaterEvent{DuplicaterEvent::DESTROY, *gid_, x, y});
    } else if (card_.hitReaction != HitReaction::None) {
        set.damagecolored = DAMAGE_FLASH;
        addSE(SEType::DAMAGE);
        if (card_.hitReaction == HitReaction::Full || set.score > 0) send(StatusEvent::ADD_SCORE, 0);
    }
}

void Enemy::screenouted() {
    if (card_.screenOut == ScreenOut::Stay) return;
    set.removed = true;
    if (gid_) world.dispatcher.send(DuplicaterEvent{DuplicaterEvent::MISSING, *gid_, x, y});
}

void Enemy::die() {
    addEffect(card_.explosion, position());
    takeRevenge();
    reportScore();
}

void Enemy::takeRevenge() const {
    if (holds(card_.revenge, difficulty())) fireAimed();
}

void Enemy::reportScore() const {
    if (card_.scoreRule == ScoreRule::Never || (card_.scoreRule == ScoreRule::UnlessZero && set.score == 0)) return;
    send(StatusEvent::ADD_SCORE, set.score);
}

void Enemy::fireAimed(double angle_err) const {
    addBullet(EnemyType::BULLET_1, position(), {.aim_myship = true, .angle_err = angle_err, .speed_err = 1});
}

void Enemy::cull() {
    set.removed = true;
    isVisible = false;
    hit.enabled = false;
}

} // namespace ombrax
