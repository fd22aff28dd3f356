/*
 * Runs a beam in two phases. While it grows, its length gains the card's speed each frame and its
 * tail stays on the shooter; after growingFrames, or once firing stops, the same speed moves it
 * forward instead. In both phases it follows the shooter's height. stretch() carries w_ into the
 * pictures and both hit boxes, so it has to follow a change of length.
 */
#include "lib/tarvel/myshot/beam.hpp"

namespace ombrax {

Beam::Beam(World& world, Point at, const BeamCard& card)
    : ShotObject(world, at), card_(card), img_(addImage(card.image)) {
    set = {.durability = 1, .power = card.power};
    if (card.fadesIn) alpha = 0;
    if (card.glowHeight) {
        glow_ = &addImage(card.image);
        glow_->blendMode = BlendMode::Add;
    }
    setHit({});
    hitw = HitSquareShape(world, {}, nullptr);
    stretch(card.birthReach);
}

void Beam::render(Point shooter, bool isShooting) {
    ++frames_;
    y = shooter.y;
    alpha = std::min(1.0, alpha + 0.05);
    if (isReleased_) {
        x += card_.speed;
    } else {
        w_ += card_.speed;
        x = shooter.x;
        stretch(card_.reach);
        isReleased_ = frames_ >= card_.growingFrames || !isShooting;
    }
    if (card_.shedsParticles && world.env.isHigh && x < 420) addEffect(EffectType::PARTICLE_BOOST, {x + w_ - 20, y});
}

// Hits are tested every other frame, so the tip stands still against a tough target.
void Beam::hitted(double targetDurability) {
    if (targetDurability <= 1) return;
    // At speed 16, two frames carry the tip 32 forward, by growth or by flight, and one hit takes
    // 32 off.
    w_ -= 2 * card_.speed;
    if (w_ <= card_.spentLength) {
        // Passing its own durability uses the beam up in one go.
        wearDown(set.durability);
        return;
    }
    stretch(card_.reach);
    if (!card_.sparkScale) return;
    addEffect(EffectType::HIT_BOOST, {x + w_, y}, {.scx = card_.sparkScale, .scy = card_.sparkScale});
}

void Beam::stretch(double reach) {
    img_.setSize(w_, card_.height.value_or(img_.height()));
    img_.x = w_ / 2;
    if (glow_ != nullptr) {
        glow_->setSize(w_, *card_.glowHeight);
        glow_->x = img_.x;
    }
    hit.resize({0, -reach, w_, reach});
    hitw.resize({0, -1, w_, 1});
}

} // namespace ombrax
