/*
 * Runs an enemy's life from its card: each render counts a frame, lets the kind's step move and
 * fire, then fades the damage flash. A hit either wears the enemy down or kills it, and a kill
 * goes through explosion, revenge and score before the group hears of it. Kinds change parts of
 * this by overriding step, die or takeRevenge, while the helpers below post their shots and
 * effects to the world.
 */
#include "lib/tarvel/enemy/enemy.hpp"

#include "lib/tarvel/event/duplicaterevent.hpp"

namespace ombrax {
namespace {

bool holds(Revenge rule, Difficulty difficulty) {
    using enum Difficulty;
    switch (rule) {
    case Revenge::Never: break;
    case Revenge::RingOnInsane:
    case Revenge::Insane: return difficulty == INSANE;
    case Revenge::VeryHardOrInsane: return difficulty == VERYHARD || difficulty == INSANE;
    // Compares by rank, so the enumerators of Difficulty must stay in rising order.
    case Revenge::VeryHardAndAbove: return difficulty >= VERYHARD;
    case Revenge::Always: return true;
    }
    return false;
}

} // namespace

// Between multiples of `hold` the picture is left alone. With a hold of 3 and four entries, frame
// 9 gives 9 / 3 % 4 = 3, the fourth entry. `hold` must not be 0 and `order` must not be empty.
void cycleThrough(Sprite& sprite, int frames, std::initializer_list<int> order, int hold) {
    if (frames % hold == 0) sprite.currentFrame = order.begin()[frames / hold % std::ssize(order)];
}

// From 100 the level goes 140, 180, 220, 255. The step that reaches 255 still returns true, so the
// caller paints the full level once before the calls turn idle.
bool fadeDamageFlash(Actor::Set& set) {
    if (set.damagecolored == 255) return false;
    set.damagecolored = std::min(255, set.damagecolored + 40);
    return true;
}

// A `gid` in the param is dropped unless the card marks a group member, so other kinds never
// report to a duplicater.
Enemy::Enemy(World& world, Point at, const Param& param, const KindCard& card)
    : GameObject(world, at), card_(card), gid_(card.isGroupMember ? param.gid : std::nullopt) {
    set.durability = card.scalesDurability ? std::floor(card.durability * dt().md1) : card.durability;
    set.score = card.score;
    setHit(card.hit);
}

void Enemy::render(Scroll scroll) {
    // Raised before the step, so a kind sees 1 on its first frame and never 0.
    ++frames;
    step(scroll);
    if (fadeDamageFlash(set)) img->fillColor = Color::grey(set.damagecolored);
}

void Enemy::hitted(double damage) {
    if (wearDown(damage)) {
        die();
        // Sent outside die(), so a kind that overrides die() still reports its end to the group.
        if (gid_) world.dispatcher.send(DuplicaterEvent{DuplicaterEvent::DESTROY, *gid_, x, y});
    } else if (card_.hitReaction != HitReaction::None) {
        set.damagecolored = DAMAGE_FLASH;
        addSE(SEType::DAMAGE);
        if (card_.hitReaction == HitReaction::Full || set.score > 0) send(StatusEvent::ADD_SCORE, 0);
    }
}

void Enemy::screenouted() {
    if (card_.screenOut == ScreenOut::Leave) set.removed = true;
    // Sent for kinds that stay as well: the card decides only whether the enemy is marked as
    // removed.
    if (gid_) world.dispatcher.send(DuplicaterEvent{DuplicaterEvent::MISSING, *gid_, x, y});
}

void Enemy::die() {
    explode();
    takeRevenge();
    reportScore();
    if (!card_.isMajor) return;
    addEffect(EffectType::GET_SCORE_DISP, position(), {.score = set.score});
    send(StatusEvent::SCREEN_SHAKE);
}

void Enemy::explode() const {
    if (const double size = card_.scorchMark; size > 0) {
        world.post(ObjectAddEvent::ADD_TO_BG2, EffectType::CANON_MARK, position(), {.sx = size, .sy = size});
    }
    addEffect(card_.explosion, position(), {.isGround = card_.isGround});
}

void Enemy::takeRevenge() {
    if (!holds(card_.revenge, difficulty())) return;
    if (card_.revenge == Revenge::RingOnInsane) {
        addDuplicater(EnemyType::BULLET_1_CIRCLE_DUPLICATER, position(), {.num = 32});
    } else {
        // An aimed shot answers for every rule but the ring, once holds() has let it through.
        fireAimed();
    }
}

void Enemy::reportScore() const {
    if (card_.scoreRule == ScoreRule::Never || (card_.scoreRule == ScoreRule::UnlessZero && set.score == 0)) return;
    send(StatusEvent::ADD_SCORE, set.score);
}

void Enemy::fireAimed(double angle_err) const {
    addBullet(EnemyType::BULLET_1, position(), {.aim_myship = true, .angle_err = angle_err, .speed_err = 1});
}

void Enemy::fireNeedle(Point muzzle, double angle, double speed) const {
    addBullet(EnemyType::BULLET_3, position() + muzzle, {.angle = angle, .speed = speed});
}

void Enemy::release(EnemyType type, Point at, Param&& param) const {
    world.post(ObjectAddEvent::ADD_TO_ENEMY, type, at, param);
}

void Enemy::glideToward(Point target, double divisor) {
    easeToward(x, target.x, divisor);
    easeToward(y, target.y, divisor);
}

Point Enemy::destination(Param& param) const {
    constexpr double width = Env::gameScreen_width;
    // An absent `tx` falls from the middle of the screen to three quarters of its width, so drawn
    // targets lie in the right half.
    const double tx = orDefault(param.tx, [this] { return width / 2 + random(0, width / 4); });
    const double ty = orDefault(param.ty, [this] { return random(0, Env::gameScreen_height); });
    return {tx, ty};
}

} // namespace ombrax
