// The enemy template. A kind is a card, which says how it takes hits and dies, and its own motion and fire.
#pragma once

#include "lib/tarvel/enemy/kinds.hpp"

namespace ombrax {

// On which difficulty codes a kill is answered by an aimed shot, or by a ring of 32.
enum class Revenge { Never, Insane, VeryHardOrInsane, VeryHardAndAbove, Always, RingOnInsane };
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
    bool isGround = false; // picks the sound of its explosion
    double scorchMark = 0; // the scale of the mark that it leaves on the deck; 0 for none
    Revenge revenge = Revenge::Never;
    bool isMajor = false; // its death shows its score and shakes the screen
    ScreenOut screenOut = ScreenOut::Leave;
    bool isGroupMember = false; // reports its end to the duplicater that `gid` names
};

inline constexpr KindCard SMALL_FLYER{.hit = {-8, -8, 8, 8}, .revenge = Revenge::VeryHardOrInsane};

[[nodiscard]] constexpr KindCard middleCard(Box hit, double durability, double score) {
    return {.hit = hit,
            .durability = durability,
            .scalesDurability = true,
            .score = score,
            .explosion = EffectType::EXPLOSION_ZAKO_2,
            .revenge = Revenge::RingOnInsane,
            .isMajor = true};
}

// As `cycle`, through the listed frames of the sheet.
void cycleThrough(Sprite& sprite, int frames, std::initializer_list<int> order, int hold);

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

    void explode() const;
    virtual void takeRevenge();
    void reportScore() const;
    void fireAimed(double angle_err = 5) const;
    void fireNeedle(Point muzzle, double angle, double speed) const;
    void release(EnemyType type, Point at, Param&& param = {}) const;

    // Makes this the picture that flashes and turns.
    template <class Picture>
    Picture& show(Picture& picture) {
        img = &picture;
        hit.bringToFront();
        return picture;
    }
    // Pictures face left.
    void face(double angle) { img->rotation = 180 + angle; }
    void fadeIn() { alpha = std::min(1.0, alpha + 0.1); }
    // Closes one `divisor`th of the way.
    void glideToward(Point target, double divisor);
    // The param's `tx` and `ty`; each is drawn, in that order, if absent.
    Point destination(Param& param) const;

    // EASY or NORMAL.
    [[nodiscard]] bool isGentle() const { return difficulty() <= Difficulty::NORMAL; }
    [[nodiscard]] bool every(int interval) const { return frames % interval == 0; }

    Node* img = nullptr;
    int frames = 0;

private:
    const KindCard& card_;
    std::optional<int> gid_;
};

} // namespace ombrax
