// One of the pieces that an enemy posts in quick succession to make a beam.
#pragma once

#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {

struct SegmentCard {
    double reach = 0;
    double lag = 0;    // of the picture behind the hit box
    double recess = 0; // how far behind its birth point the picture may begin, in the cover of its gun
    Point scale;
    double longest = 0;  // the x scale that the picture grows to
    double thinnest = 0; // the bounds of its flickering y scale, in hundredths
    double thickest = 0;
    std::optional<double> spark; // the scale of the spark that it leaves on a wall
    // Added light is lost against pale cloud. A multiplied copy below keeps the edges red, but hides what they cover.
    bool isRimmed = false;
};

class BeamSegment : public Bullet {
public:
    void hittedWall(const WallContact& contact) final;

protected:
    // The card must outlive the segment.
    BeamSegment(World& world, Point at, const SegmentCard& card);

    // The launch rule without its errors, and so without its draws.
    void fireTrue(Param& param, double factor);
    void step(Scroll scroll) override;

private:
    void fitPicture();

    const SegmentCard& card_;
    Group& img_;
    double stretch_; // the picture's x scale once it is clear of the gun
};

} // namespace ombrax
