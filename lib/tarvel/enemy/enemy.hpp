// The enemy template. A kind is a card, which says how it takes hits and dies, and its own motion and fire.
#pragma once

#include "lib/tarvel/enemy/kinds.hpp"

namespace ombrax {

// On which difficulty codes a kill is answered by an aimed shot.
enum class Revenge { Never, Insane, VeryHardOrInsane, VeryHardAndAbove, Always };
enum class ScoreRule { Always, UnlessZero, Never };
enum class HitReaction { Full, ScoreGated, None };
enum class ScreenOut { Leave, Stay };

struct KindCard {
    Box hit;
    double durability = 1;
    bool scalesDurability = false; // by `md1`
    double score = 100;
    ScoreRule scoreRule = ScoreRule::Always;
    HitReaction hitReaction = HitReaction::Full;
    EffectType explosion = EffectType::EXPLOSION_ZAKO_1;
    Revenge revenge = Revenge::Never;
    ScreenOut screenOut = ScreenOut::Leave;
    bool isGroupMember = false; // reports its end to the duplicater that `gid` names
};

// A hit sets this grey level, and `fadeDamageFlash` brings the picture back from it over four frames.
inline constexpr int DAMAGE_FLASH = 100;
// True when the level changed.
bool fadeDamageFlash(Actor::Set& set);

class Enemy : public GameObject {
public:
    void render(Scroll scroll) final;
    void hitted(double damage) override;
    void screenouted() override;

protected:
    // The card must outlive the enemy.
    Enemy(World& world, Point at, const Param& param, const KindCard& card);

    // One frame of motion and fire; `frames` has been raised.
    virtual void step(Scroll scroll) = 0;
    // The explosion, the revenge bullet and the score. The group report follows it.
    virtual void die();

    void takeRevenge() const;
    void reportScore() const;
    void fireAimed(double angle_err = 5) const;
    [[nodiscard]] bool every(int interval) const { return frames % interval == 0; }
    // Born out of play, as the easy levels thin some kinds out. The draws it made stand.
    void cull();

    Node* img = nullptr; // flashes when the enemy is hit
    int frames = 0;

private:
    const KindCard& card_;
    std::optional<int> gid_;
};

} // namespace ombrax
