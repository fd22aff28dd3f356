// The Ombrax's head: its frame, its answers to hits, and its hold on the path, the body and the gunbits.
#include "lib/tarvel/bigenemy/ombrax.hpp"

#include "lib/tarvel/base/banish.hpp"
#include "lib/tarvel/bigenemy/kinds.hpp"
#include "lib/tarvel/bigenemy/ombraxhead_tl.hpp"
#include "lib/tarvel/bigenemy/ombraxmove_tl.hpp"

namespace ombrax {
namespace {

constexpr double DEATH_DURABILITY = 1000; // the last phase ends here, not at 0
constexpr std::array ITEM_AT_BREAK{1, 3, 2, 5};

} // namespace

PartsList createOmbrax(World& world, Point at, Param& param) {
    return assembled<Ombrax>(world, at, param.isBoss);
}

Ombrax::Ombrax(World& world, Point at, bool isBoss)
    : PhasedBoss(world, at, isBoss), img_(addClip(ombraxhead_tl(), 0.5)), moves_(world, ombraxmove_tl()),
      shield_(addImage("asset/st3boss2/shield.png", 0.7, {-45, 10})) {
    img_.roopSetup("normal", "normal_end");
    setHit({-30, -30, 30, 30});
    const double factor = dt().b4_d;
    // The last phase carries DEATH_DURABILITY as a reserve. With a factor of 1 it starts at 1300,
    // and onDamaged begins the death after 300 points of damage, before the core is spent.
    setCore(*this, {200 * factor, 240 * factor, 200 * factor, 250 * factor, DEATH_DURABILITY + 300 * factor}, 660);
}

void Ombrax::assemble(PartsList& parts) {
    tails_.grow(world, parts, position());
    gunbits_[0] = parts.add(PartType::ENEMY_MIDDLE, std::make_unique<OmbraxGunbit>(world, Point{-20, 40}, 1));
    gunbits_[1] = parts.add(PartType::ENEMY_MIDDLE, std::make_unique<OmbraxGunbit>(world, Point{-20, 200}, 2));
    // Set last, so that the first mode finds the tails and gunbits in place.
    changeMode(Mode::arrive);
}

void Ombrax::fight(Scroll) {
    if (move_flag_ == Mode::finale) return runFinale();
    runOpenTimer();
    img_.render();
    shineSun();
    // Holds the present angle unless the mode sets another, as followPath does.
    target_r_ = rotation;
    runMode();
    // runMode may itself have begun the finale, which takes over all movement; the rest of the
    // frame must not touch it.
    if (move_flag_ == Mode::finale) return;
    faceBeam();
    moveBody();
    if (fadeFlash()) img_.fillColor = tint();
    shield_.fade();
}

// Its sun is lit while it can be hurt. A shut head still flares when it roars or spits, but not in its cheek.
void Ombrax::shineSun() {
    const bool canBeHurt = isOpen() && hit.enabled;
    sun_.shine(img_, {"core", "instance7"}, canBeHurt);
    if (!canBeHurt && img_.part("instance9").x > -30) img_.part("instance9").alpha = 0;
}

void Ombrax::moveBody() {
    easeToward(x, target_.x, 3);
    easeToward(y, target_.y, 3);
    // Keeps the turn short across the seam: from 170 toward -170 the rotation first becomes -190,
    // which leaves 20 degrees to go instead of 340.
    rotation += seamCrossing(rotation, target_r_);
    easeToward(rotation, target_r_, 12);
    // After the head has moved, so the tails follow its new place.
    tails_.follow(position());
    if (move_flag_ != Mode::dead) tails_.shield(position());
}

void Ombrax::hitted(double damage) {
    damage == BANISH_DAMAGE ? deflect() : hitCore(damage);
}

// isDead_ lets the charges start just once, though later hits still find the durability at or
// below the mark.
void Ombrax::onDamaged() {
    if (!isLastPhase() || isDead_ || set.durability > DEATH_DURABILITY) return;
    startCharges(1);
    isDead_ = true;
}

void Ombrax::takeRevenge() {
    // The bullet leaves from one of the tail pieces 1 to 15, not from the head.
    if (drawRevenge(OnVeryHard::EvenOdds)) fireRevenge(tails_[randomInt(1, 15)].position(), 2);
}

void Ombrax::onPhaseSpent() {
    // These arguments are worked out before breakPhase runs, so phase() must be 1 to 4 here to
    // stay inside ITEM_AT_BREAK; phase 2 gives item 3.
    breakPhase({.openTime = phase() == RED_PHASE ? 960 : 500,
                .score = 5000,
                .itemAt = {50, 0},
                .itemType = ITEM_AT_BREAK[static_cast<std::size_t>(phase() - 1)],
                .banishesBullets = true});
    changeMode(Mode::destroy_wait);
    if (phase() == 3) send(StatusEvent::STAGE3_BG_ROTATE_START);
    if (isLastPhase()) send(StatusEvent::STAGE3_BG_ROTATE_END);
}

void Ombrax::startPath(std::string_view first, std::string_view last) {
    moves_.move(last, first);
    // Rendered once so that the head part stands at the start of the new stretch before its
    // position is read.
    moves_.render();
    legPosFormat(moves_.part("head").position());
}

// Only sets the targets; moveBody later eases the head toward them.
void Ombrax::followPath() {
    moves_.render();
    const Image& head = moves_.part("head");
    target_ = head.position();
    target_r_ = head.rotation;
}

// Jumps instead of easing. The target must move too, or moveBody would pull the head back toward
// the old one, and the tails are gathered so that they do not trail across the gap.
void Ombrax::legPosFormat(Point at) {
    setPosition(at);
    target_ = at;
    tails_.gather(at);
}

void Ombrax::command(OmbraxGunbit::Mode mode) {
    for (const auto& gunbit : gunbits_) {
        if (gunbit) gunbit->changeMode(mode);
    }
}

// The gunbits ride on tail pieces 6 and 12; an empty entry is skipped.
void Ombrax::carryGunbits(int redbm) {
    if (gunbits_[0]) gunbits_[0]->ride(tails_[6], redbm);
    if (gunbits_[1]) gunbits_[1]->ride(tails_[12], redbm);
}

} // namespace ombrax
