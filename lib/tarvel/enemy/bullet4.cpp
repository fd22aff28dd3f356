// A segment of the battleship's beam.
#include "lib/tarvel/enemy/beamsegment.hpp"

namespace ombrax {
namespace {

class Bullet4 final : public BeamSegment {
public:
    static constexpr SegmentCard card{
        .reach = 25, .lag = 30, .scale = {0.5, 1.5}, .longest = 2.5, .thinnest = 150, .thickest = 220};

    Bullet4(World& world, Point at, Param& param) : BeamSegment(world, at, card) {
        // orDefault fills an empty field and hands back a reference to it, so the scaled speed is
        // also written into param before fire reads it. With no speed given and bs2 at 1.5, both
        // become 15.
        const double speed = orDefault(param.speed, 10) *= dt().bs2;
        rotation = fire(param, speed);
        addSE(SEType::EMEMY_SHOT_4);
    }
};

} // namespace

std::unique_ptr<GameObject> createBullet4(World& world, Point at, Param& param) {
    return std::make_unique<Bullet4>(world, at, param);
}

} // namespace ombrax
