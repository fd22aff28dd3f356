// A segment of a cannon's laser, carried with the ground as the cannon is.
#include "lib/tarvel/enemy/beamsegment.hpp"

namespace ombrax {
namespace {

class Bullet6 final : public BeamSegment {
public:
    // The lag keeps the picture's tip from showing beyond a thin wall that stops the segment.
    static constexpr SegmentCard card{.reach = 10,
                                      .lag = 42,
                                      .scale = {1, 0.5},
                                      .longest = 1,
                                      .thinnest = 40,
                                      .thickest = 60,
                                      .spark = 0.8,
                                      .isRimmed = true};

    Bullet6(World& world, Point at, Param& param) : BeamSegment(world, at, card) { fireTrue(param, 1); }

private:
    void step(Scroll scroll) override {
        BeamSegment::step(scroll);
        moveBy(scroll);
    }
};

} // namespace

std::unique_ptr<GameObject> createBullet6(World& world, Point at, Param& param) {
    return std::make_unique<Bullet6>(world, at, param);
}

} // namespace ombrax
