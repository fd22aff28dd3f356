// A beam: grows out of its shooter, is released and flies off. It pierces everything and pays for tough targets with
// length.
#pragma once

#include "lib/tarvel/myshot/shot.hpp"

namespace ombrax {

struct BeamCard {
    std::string_view image = "asset/cmmyship/boost_dragon.png";
    double power = 1;
    double speed = 16; // of its growth, then of its flight
    int growingFrames = 60;
    double spentLength = 16;
    std::optional<double> height;     // of the picture, unless it keeps its own
    std::optional<double> glowHeight; // of its additive copy, if it has one
    double birthReach = 0;            // half the height of the hit box, before the first frame and after
    double reach = 0;
    std::optional<double> sparkScale = 1;
    bool fadesIn = true;
    bool shedsParticles = false;
};

class Beam : public ShotObject {
public:
    // The card must outlive the beam.
    Beam(World& world, Point at, const BeamCard& card);

    void render(Point shooter, bool isShooting) override;
    void hitted(double targetDurability) override;

private:
    void stretch(double reach);

    const BeamCard& card_;
    Image& img_;
    Image* glow_ = nullptr;
    double w_ = 8;
    int frames_ = 0;
    bool isReleased_ = false;
};

} // namespace ombrax
