// The last boss: a serpent whose head holds all its state, trails its body and commands its two gunbits.
#pragma once

#include "lib/tarvel/bigenemy/corelight.hpp"
#include "lib/tarvel/bigenemy/ombrax_gunbit.hpp"
#include "lib/tarvel/bigenemy/ombrax_trail.hpp"
#include "lib/tarvel/bigenemy/phasedboss.hpp"

namespace ombrax {

class Ombrax final : public PhasedBoss {
public:
    enum class Mode {
        arrive,
        attack,
        attack_ready,
        gunbit_attack,
        gunbit_attack_red,
        last_attack,
        destroy_wait,
        dead,
        finale
    };

    Ombrax(World& world, Point at, bool isBoss);
    // Adds the body and the gunbits, and enters.
    void assemble(PartsList& parts);

    void hitted(double damage) override;

    [[nodiscard]] Mode mode() const { return move_flag_; }

private:
    enum class Charge { GO, ROLL, READY, NEXT };

    static constexpr int RED_PHASE = 4;
    static constexpr int DISSOLVING_SEGMENTS = 9;

    void fight(Scroll) override;
    void shineSun();
    void moveBody();

    void onDeflected() override { shield_.flash(); }
    void onDamaged() override;
    void takeRevenge() override;
    void onPhaseSpent() override;
    void onLastPhaseSpent() override {}

    // ombrax_modes.cpp
    void changeMode(Mode mode);
    void startCharges(int count);
    void startGunbitAttack();
    void runMode();
    void arrive();
    void makeEntrance();
    void charge();
    void pace();
    void pauseBeforeCharges(int count);
    void circle();
    void sweep();
    void heraldFlyer();
    [[nodiscard]] Cadence flyerCadence() const;
    void startRedPass();
    void spitBeams();
    void faceBeam();
    void fireBeam();
    [[nodiscard]] Cadence beamCadence() const;

    // ombrax_finale.cpp
    void flyDead();
    void runFinale();
    void startDissolving();
    void dissolve();
    void burst();

    void startPath(std::string_view first, std::string_view last);
    void followPath();
    void legPosFormat(Point at);
    void command(OmbraxGunbit::Mode mode);
    void carryGunbits(int redbm);

    TimelineClip& img_;
    TimelineClip moves_; // never shown
    Shield shield_;
    CoreLight sun_;
    OmbraxTrail tails_;
    std::array<Weak<OmbraxGunbit>, 2> gunbits_;

    Mode move_flag_ = Mode::arrive;
    Point target_;
    double target_r_ = 0;
    int modelimit_ = 0;

    Charge attackmode_ = Charge::GO;
    int attacknum_ = 0; // charges left
    int seframes_ = 0;  // since the charge began
    double angle_ = 0;
    double speed_ = 0;
    double rollspeed_ = 1; // largest turn in a frame

    bool isGunbitRed_ = false;
    int redtarget_ = 0;       // red passes flown in this round
    std::size_t redtype_ = 0; // the sweep being flown

    bool isDead_ = false; // the charge under way is the last
    std::array<Point, DISSOLVING_SEGMENTS> restingPlaces_{};
};

} // namespace ombrax
