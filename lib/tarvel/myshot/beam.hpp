// A beam: grows out of its shooter, is released and flies off. It pierces everything and pays for tough targets with
// length.
#pragma once

#include "lib/tarvel/myshot/shot.hpp"

namespace ombrax {

struct BeamCard {
    double power = 1;
    double height = 0;     // of the picture
    double glowHeight = 0; // of its additive copy
    double birthReach = 0; // half the height of the hit box, before the first frame and after
    double reach = 0;
    double sparkScale = 1;
    bool shedsParticles = false;
};

class Beam : public ShotObject {
public:
    // The card must outlive the beam.
    Beam(World& world, Point at, const BeamCard& card);

    void render(Point shooter, bool isShooting) override;
    void hitted(double targetDurability) override;

private:
    void stretch();

    const BeamCard& card_;
    Image& img_;
    Image& glow_;
    double w_ = 8;
    int frames_ = 0;
    bool isReleased_ = false;
};

} // namespace ombrax
