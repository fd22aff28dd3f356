// What the shot and the boost of one gunbit colour share.
#pragma once

#include "lib/tarvel/myshot/shot.hpp"

namespace ombrax {

// One shot along the red aim; straight ahead while the aim has no length.
Volley alongRedAim(World& world, Point at, const ShotCard& card, double speed);

// Shrinks away where it was made, and hurts until it is dropped. Only a very tough target uses it up.
class Burst : public Shot {
public:
    Burst(World& world, Point at, const ShotCard& card);

    void render(Point shooter, bool isShooting) override;
    void hitted(double targetDurability) override;
};

// As the second gunbit fires it, opening downward.
struct FanLine {
    Point step;
    double turn;
};

// The shots start one step out and fly `pace` steps a frame. The first gunbit's fan is mirrored.
Volley fan(World& world, Point at, int index, const ShotCard& card, std::span<const FanLine> lines, double pace);

} // namespace ombrax
