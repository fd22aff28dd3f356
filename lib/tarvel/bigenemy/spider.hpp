// The boss of stage 2 and of the trial: turns to face the ship and attacks with shots, its brood, bombs and a laser.
#pragma once

#include "lib/tarvel/bigenemy/phasedboss.hpp"
#include "lib/tarvel/bigenemy/spider_legs.hpp"
#include "lib/tarvel/bigenemy/windup.hpp"

namespace ombrax {

class Spider final : public PhasedBoss {
public:
    enum class Mode { arrival, wait, homing, radius_bullet, more_spider, bomb, deathlaser };

    explicit Spider(World& world);
    // Makes the other parts.
    void assemble(PartsList& parts);

    [[nodiscard]] Mode mode() const { return mode_; }
    // In degrees; at 0 it faces left.
    [[nodiscard]] double turn() const { return img_.rotation; }

private:
    // The turn that the body eases toward in this frame.
    struct Aim {
        double turn = 0;
        double divisor = 40;
    };

    void changeMode(Mode mode);
    void changeModeRandom();

    void fight(Scroll scroll) override;
    void stepMode(Aim& aim);
    void arrive();
    void rest();
    void fireHoming();
    void fireFan();
    void releaseBrood();
    void layBombs(Aim& aim);
    void sweepLaser(Aim& aim);
    void turnTo(const Aim& aim);
    void releaseSpider(double angle_err) const;
    void foreshadow();
    // When the attacks that wind up fire: read both where they fire and where they wind up.
    [[nodiscard]] Cadence homingCadence() const;
    [[nodiscard]] Cadence fanCadence() const;
    [[nodiscard]] Cadence broodCadence() const;
    [[nodiscard]] double windupIn(Mode mode, Cadence cadence) const;

    void onPhaseSpent() override { breakPhase({}); }
    void onLastPhaseSpent() override;
    void die() override;

    [[nodiscard]] bool isModeOver() const { return modeframes > 180 && img_.isFrame("normal"); }
    [[nodiscard]] Point ahead(double distance) const { return position() + calcMovement(turn() + 180, distance); }

    SpiderLegs legs_;
    TimelineClip& img_;
    Weak<BossWall> wall_;
    Mode mode_ = Mode::arrival;
    double lastAim_ = 0;
    int rowsToCome_ = 0;
    int bombsInRow_ = 0;
    double laserAim_ = 0;
    double laserSweep_ = 0; // degrees a frame
    std::array<Glow, 2> flanks_;
    std::array<Glow, 5> fan_;
    Glow brood_;
};

} // namespace ombrax
