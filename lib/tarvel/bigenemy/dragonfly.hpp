// The boss of the ruins. It hovers on the right, attacks in modes drawn by phase, and in later phases rams the ship.
#pragma once

#include "lib/tarvel/bigenemy/corelight.hpp"
#include "lib/tarvel/bigenemy/dragonfly_legs.hpp"
#include "lib/tarvel/bigenemy/phasedboss.hpp"

namespace ombrax {

class Dragonfly final : public PhasedBoss {
public:
    enum class Mode {
        arrival,
        machinegun,
        machinegun2,
        homing,
        search,
        rolling,
        wideshot,
        approach_ready,
        approach,
        destroy_wait
    };

    Dragonfly(World& world, Point at, bool isBoss);
    void growLegs(PartsList& parts) { legs_.grow(world, parts, position(), img_); }

    void hitted(double damage) override { hitCore(damage); }

    void changeMode(Mode mode);
    [[nodiscard]] Mode mode() const { return move_flag_; }

private:
    void fight(Scroll) override;
    void die() override;

    void onDeflected() override { shield_.flash(); }
    void onDamaged() override;
    void takeRevenge() override;
    void onPhaseSpent() override;
    void onLastPhaseSpent() override;

    void changeModeRandom();
    void runMode();
    void arrive();
    // Eases toward the target, lets `fire` shoot, and ends the mode when its time is up.
    void attack(double easing, void (Dragonfly::*fire)());
    void fireMachinegun();
    void fireMachinegun2();
    void fireHoming();
    void fireSearch();
    void fireRolling();
    void fireWideshot();
    void prepareApproach();
    void approach();
    void recover();

    void firePair(Point lower, Point upper) const;
    void launch(EnemyType type, Point port, double angle) const;

    TimelineClip& wing1_;
    TimelineClip& img_;
    TimelineClip& wing2_;
    Shield shield_;
    CoreLight eye_;
    DragonflyLegs legs_;

    Mode move_flag_ = Mode::arrival;
    Point target_;
    double arrive_speed_ = 0.4;
    double approach_x_ = 0; // how far right of the ship it rams
};

} // namespace ombrax
