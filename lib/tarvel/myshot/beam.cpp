#include "lib/tarvel/myshot/beam.hpp"

namespace ombrax {
namespace {

constexpr std::string_view IMAGE = "asset/cmmyship/boost_dragon.png";
constexpr double SPEED = 16; // of its growth, then of its flight
constexpr int GROWING_FRAMES = 60;

} // namespace

Beam::Beam(World& world, Point at, const BeamCard& card)
    : ShotObject(world, at), card_(card), img_(addImage(IMAGE)), glow_(addImage(IMAGE)) {
    set = {.durability = 1, .power = card.power};
    alpha = 0;
    glow_.blendMode = BlendMode::Add;
    setHit({0, -card.birthReach, w_, card.birthReach});
    hitw = HitSquareShape(world, {0, -1, w_, 1}, nullptr);
}

void Beam::render(Point shooter, bool isShooting) {
    ++frames_;
    y = shooter.y;
    alpha = std::min(1.0, alpha + 0.05);
    if (isReleased_) {
        x += SPEED;
    } else {
        w_ += SPEED;
        x = shooter.x;
        stretch();
        isReleased_ = frames_ >= GROWING_FRAMES || !isShooting;
    }
    if (card_.shedsParticles && world.env.isHigh && x < 420) addEffect(EffectType::PARTICLE_BOOST, {x + w_ - 20, y});
}

// Hits are tested every other frame, so the tip stands still against a tough target.
void Beam::hitted(double targetDurability) {
    if (targetDurability <= 1) return;
    w_ -= 2 * SPEED;
    if (w_ <= SPEED) {
        wearDown(set.durability);
        return;
    }
    stretch();
    addEffect(EffectType::HIT_BOOST, {x + w_, y}, {.scx = card_.sparkScale, .scy = card_.sparkScale});
}

void Beam::stretch() {
    img_.setSize(w_, card_.height);
    glow_.setSize(w_, card_.glowHeight);
    img_.x = glow_.x = w_ / 2;
    hit.resize({0, -card_.reach, w_, card_.reach});
    hitw.resize({0, -1, w_, 1});
}

} // namespace ombrax
