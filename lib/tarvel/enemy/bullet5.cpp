// A segment of the spider's laser.
#include "lib/tarvel/enemy/beamsegment.hpp"

namespace ombrax {
namespace {

class Bullet5 final : public BeamSegment {
public:
    // Designated initialisers must follow the order in which SegmentCard declares its fields. One
    // that is left out, such as isRimmed here, takes its default.
    static constexpr SegmentCard card{.reach = 20,
                                      .lag = 100,
                                      .recess = 30,
                                      .scale = {1.5, 1.5},
                                      .longest = 2,
                                      .thinnest = 100,
                                      .thickest = 150,
                                      .spark = 1.5};

    // The card is a static constant because the base constructor needs it before the members of
    // this object exist.
    Bullet5(World& world, Point at, Param& param) : BeamSegment(world, at, card) { fireTrue(param, dt().bs1); }
};

} // namespace

std::unique_ptr<GameObject> createBullet5(World& world, Point at, Param& param) {
    return std::make_unique<Bullet5>(world, at, param);
}

} // namespace ombrax
