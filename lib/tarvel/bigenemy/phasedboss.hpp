// A boss with a core that opens, is worn down phase by phase, and shuts again at each break.
#pragma once

#include "lib/tarvel/bigenemy/boss.hpp"

namespace ombrax {

class PhasedBoss : public Boss {
public:
    // What the core's `hitted` does.
    void hitCore(double damage);
    // Once a frame. True in the frame of the first opening.
    bool runOpenTimer();

    [[nodiscard]] bool isOpen() const { return isOpen_; }
    [[nodiscard]] bool isFirstOpen() const { return isFirstOpen_; } // true from the first opening on
    [[nodiscard]] int phase() const { return phase_; }              // from 1
    [[nodiscard]] bool isLastPhase() const { return phase_ == std::ssize(durabilities_); }

protected:
    static constexpr double KILL_SCORE = 10000;

    // Places are relative to the core.
    struct PhaseBreak {
        int openTime = 360;
        double score = 3000;
        Point itemAt;
        std::optional<int> itemType;
        bool banishesBullets = false;
        Point burstAt;
    };

    enum class OnVeryHard { Always, EvenOdds };

    using Boss::Boss;

    // Names the part that takes the hits, which may be this body, and gives it the first phase's durability.
    void setCore(BossPart& core, std::vector<double> durabilities, int openTime);
    // Shuts the core until the timer has run for so many frames.
    void closeFor(int openTime);

    // The steps of a hit, in the order in which `hitCore` may reach them.
    virtual void onDeflected() {}
    virtual void onDamaged() {} // the durability has fallen and has not been looked at yet
    virtual void takeRevenge();
    virtual void onPhaseSpent() = 0;
    virtual void onLastPhaseSpent() = 0;

    // The answer of a closed core.
    void deflect();
    // Whether this hit is answered by a bullet; draws on HARD, and on VERYHARD at even odds.
    [[nodiscard]] bool drawRevenge(OnVeryHard rule) const;
    void breakPhase(const PhaseBreak& rule);
    // The start of the kill: the core's explosion and its points.
    void blowUpCore();
    void showPoints(double score) const;

    // Not to be used after the kill, which drops a core that is a part of its own.
    [[nodiscard]] BossPart& core() const { return *core_; }

private:
    Weak<BossPart> core_;
    std::vector<double> durabilities_;
    int phase_ = 1;
    int openTime_ = 0;
    bool isOpen_ = false;
    bool isFirstOpen_ = false;
};

// A core that is a part of its own, which its body places or carries. It takes the body's hits and keeps the body's
// open timer, and its damage flash tints the body's picture with its own.
class SeparateCore : public BossPart {
public:
    void hitted(double damage) override { body_.hitCore(damage); }

protected:
    SeparateCore(World& world, Point at, PhasedBoss& body, Node& bodyPicture)
        : BossPart(world, at), body_(body), bodyPicture_(bodyPicture) {}

    // Last in each frame's render, with the core's own picture.
    void keepBody(Node& picture) {
        body_.runOpenTimer();
        if (fadeFlash()) picture.fillColor = bodyPicture_.fillColor = tint();
    }

    PhasedBoss& body_;
    Node& bodyPicture_;
};

// The glow that a boss whose body is its core shows when a shot does nothing.
class Shield {
public:
    explicit Shield(Image& image) : img(image) {
        img.alpha = 0;
        img.blendMode = BlendMode::Add;
    }

    void flash() { img.alpha = 1; }
    void fade() { img.alpha = std::max(0.001, img.alpha - 0.1); }

    Image& img;
};

} // namespace ombrax
