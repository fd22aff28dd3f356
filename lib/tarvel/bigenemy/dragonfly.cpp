// The dragonfly's body, its answers to hits, and its death.
#include "lib/tarvel/bigenemy/dragonfly.hpp"

#include "lib/tarvel/bigenemy/dragonflybody_tl.hpp"
#include "lib/tarvel/bigenemy/dragonflywing_tl.hpp"
#include "lib/tarvel/bigenemy/kinds.hpp"

namespace ombrax {
namespace {

constexpr int LEGS_BLOWN_OFF = 350;

} // namespace

// The body must exist before growLegs, which roots the legs at its position and its clip's
// anchors.
PartsList createDragonfly(World& world, Point at, Param& param) {
    PartsList parts;
    parts.add(PartType::ENEMY_MIDDLE, std::make_unique<Dragonfly>(world, at, param.isBoss)).growLegs(parts);
    return parts;
}

Dragonfly::Dragonfly(World& world, Point at, bool isBoss)
    : PhasedBoss(world, at, isBoss), wing1_(addClip(dragonflywing_tl(), 0.48, {1, -23})),
      img_(addClip(dragonflybody_tl(), 0.6)), wing2_(addClip(dragonflywing_tl(), 0.6, {9, -16})),
      shield_(addImage("asset/st3boss1/shield.png", 0.5)) {
    wing1_.alpha = 0.75;
    wing1_.play();
    wing2_.play();
    img_.roopSetup("normal", "normal_end");
    setHit({-25, -30, 20, 30});
    setCore(*this, {128 * dt().b3_d, 256 * dt().b3_d, 320 * dt().b3_d}, 960);
}

void Dragonfly::fight(Scroll) {
    // The way out of arrival, which never changes the mode itself.
    if (runOpenTimer()) changeMode(Mode::machinegun);
    img_.render();
    wing1_.render();
    wing2_.render();
    // Read after img_ has rendered, so the wings take this frame's angles. The names cross: wing1_
    // follows the part wing2, and wing2_ the part wing1.
    wing1_.rotation = img_.part("wing2").rotation - 20;
    wing2_.rotation = img_.part("wing1").rotation + 20;
    eye_.shine(img_, {"instance13"}, isOpen());
    runMode();
    // After runMode, which moves and turns the body that the legs hang from.
    legs_.dangle(position(), img_);
    if (fadeFlash()) img_.fillColor = tint();
    shield_.fade();
}

// After phase 1, a hit that leaves durability above 100 and at most 120 starts the ram: 118 does,
// 121 and 100 do not. closeFor gets 9999 here, and approach calls it again with 1 at its frame 50.
void Dragonfly::onDamaged() {
    if (phase() == 1 || set.durability <= 100 || set.durability > 120) return;
    closeFor(9999);
    set.durability = dt().b3_d2;
    approach_x_ = 45;
    changeMode(Mode::approach_ready);
}

// Every call also moves the ramming place half a unit to the right, even in modes that do not ram.
// Ten calls after the reset to 45 make it 50.
void Dragonfly::takeRevenge() {
    if (move_flag_ != Mode::approach && drawRevenge(OnVeryHard::EvenOdds)) fireRevenge(position(), 20);
    approach_x_ += 0.5;
}

void Dragonfly::onPhaseSpent() {
    breakPhase({.openTime = 200, .itemAt = {50, 0}, .burstAt = {70, 0}});
    changeMode(Mode::destroy_wait);
}

void Dragonfly::onLastPhaseSpent() {
    blowUpCore();
    send(StatusEvent::SCREEN_SHAKE);
    hit.enabled = false;
    // fight, which fades the shield, no longer runs once the death has begun, so a shield still
    // lit would stay on screen.
    shield_.img.isVisible = false;
    startDeath(position());
    announceDeath();
    showPoints(KILL_SCORE);
}

void Dragonfly::die() {
    img_.fillColor = tint();
    img_.rotation += 0.02;
    // Rendered twice a frame to hurry the hover, and the legs are dangled twice below to match.
    img_.render();
    img_.render();
    // Keeps the body within 4.95 units of deathPlace on each axis.
    tremble(0.05);
    if (frames == DEATH_END) {
        closeStage(StatusEvent::STAGE3_CHANGE_SCENE_READY);
        set.removed = true;
    } else if (frames == LEGS_BLOWN_OFF) {
        for (const auto& leg : legs_.all()) {
            for (Segment* segment : leg) {
                addEffect(EffectType::EXPLOSION_ZAKO_2, segment->position());
                segment->set.removed = true;
            }
        }
    } else if (frames < LEGS_BLOWN_OFF) {
        legs_.dangle(position(), img_);
        legs_.dangle(position(), img_);
    }
}

} // namespace ombrax
