/*
 * Takes a boss's core through its phases: shut until a countdown ends, then open to hits, and shut
 * again with fresh durability at each break. `setCore` has to come first, with a list that is not
 * empty, since hits and breaks read what it stores. A hit on an open core ends in one of three
 * ways, and the subclass decides what follows when a phase is spent.
 */
#include "lib/tarvel/bigenemy/phasedboss.hpp"

namespace ombrax {

void PhasedBoss::setCore(BossPart& core, std::vector<double> durabilities, int openTime) {
    core_ = core;
    durabilities_ = std::move(durabilities);
    core.set.durability = durabilities_.front();
    closeFor(openTime);
}

void PhasedBoss::closeFor(int openTime) {
    isOpen_ = false;
    openTime_ = openTime;
}

bool PhasedBoss::runOpenTimer() {
    // While the core is open the count is left alone. After closeFor(360) the 360th call opens it.
    if (isOpen_ || --openTime_ > 0) return false;
    isOpen_ = true;
    return !std::exchange(isFirstOpen_, true);
}

void PhasedBoss::hitCore(double damage) {
    if (!isOpen_) return deflect();
    core().set.durability -= damage;
    onDamaged();
    if (core().set.durability > 0) {
        flinch(core(), SEType::DAMAGE_2);
        takeRevenge();
    } else if (isLastPhase()) {
        onLastPhaseSpent();
    } else {
        onPhaseSpent();
    }
}

void PhasedBoss::deflect() {
    addSE(SEType::NO_DAMAGE);
    onDeflected();
}

void PhasedBoss::takeRevenge() {
    if (drawRevenge(OnVeryHard::Always)) fireRevenge(core().position(), 10);
}

bool PhasedBoss::drawRevenge(OnVeryHard rule) const {
    if (difficulty() == Difficulty::HARD) return random(1, 12) <= 1;
    if (difficulty() == Difficulty::VERYHARD) return rule == OnVeryHard::Always || random(1, 10) <= 5;
    return difficulty() == Difficulty::INSANE;
}

void PhasedBoss::breakPhase(const PhaseBreak& rule) {
    // `phase_` counts from 1 and the list from 0, so the old number is the index of the next
    // phase: with {64, 96, 128} the first break reads 96 and makes `phase_` 2. In the last phase
    // the index would run past the end.
    core().set.durability = durabilities_[static_cast<std::size_t>(phase_++)];
    closeFor(rule.openTime);
    const Point at = core().position();
    addEffect(EffectType::EXPLOSION_ZAKO_2, at);
    send(StatusEvent::SCREEN_SHAKE);
    world.post(ObjectAddEvent::ADD_TO_ITEM, ItemType::CAPSULE_RED, at + rule.itemAt, {.type = rule.itemType});
    send(StatusEvent::ADD_SCORE, rule.score);
    showPoints(rule.score);
    if (rule.banishesBullets) send(StatusEvent::BANISH_BULLET);
    if (difficulty() >= Difficulty::VERYHARD) {
        addDuplicater(EnemyType::BULLET_1_RADIAL_DUPLICATER, at + rule.burstAt, {.num = 32});
    }
}

void PhasedBoss::blowUpCore() {
    core().set.durability = 0;
    if (&core() != this) core().set.removed = true;
    addEffect(EffectType::EXPLOSION_ZAKO_2, core().position());
    send(StatusEvent::ADD_SCORE, KILL_SCORE);
}

void PhasedBoss::showPoints(double score) const {
    addEffect(EffectType::GET_SCORE_DISP, core().position(), {.score = score});
}

} // namespace ombrax
