// The boss of stage 1: walks and jumps on the ground at the right, throws rocks, and shoots and strikes with its tail.
#pragma once

#include "lib/tarvel/bigenemy/phasedboss.hpp"
#include "lib/tarvel/bigenemy/scorpion_tail.hpp"
#include "lib/tarvel/bigenemy/windup.hpp"

#include <optional>

namespace ombrax {

class Scorpion final : public PhasedBoss {
public:
    enum class Mode { arrival, walk_back, walk_front, jump, normal, angly, charge, charge_end };

    explicit Scorpion(World& world);
    // Makes the other parts.
    void assemble(PartsList& parts);

    [[nodiscard]] Mode mode() const { return mode_; }

private:
    void changeMode(Mode mode);
    void changeModeRandom();

    void fight(Scroll scroll) override;
    void stepMode();
    void arrive();
    void walkBack();
    void walkFront();
    void leap();
    void rest();
    void throwRocks();
    void recover();
    void quake(Point dustCentre, double dustReach);
    void fireSting();
    void moveTail();
    void foreshadow();
    // When the attacks that wind up fire: read both where they fire and where they wind up.
    [[nodiscard]] bool isStingArmed() const;
    [[nodiscard]] Cadence stingCadence() const;
    [[nodiscard]] bool isBurstArmed() const;
    [[nodiscard]] Cadence burstCadence() const;
    [[nodiscard]] Cadence homingCadence() const;

    void onPhaseSpent() override;
    void onLastPhaseSpent() override;
    void die() override;

    [[nodiscard]] Point anchor(std::string_view mc) const;

    TimelineClip& img_;
    ScorpionTail tail_;
    std::vector<Weak<BossWall>> walls_;
    Mode mode_ = Mode::arrival;
    double vy_ = 0;
    std::optional<Glow> sting_; // on the tail, which is made after the body
    Glow gunPort_;
};

} // namespace ombrax
