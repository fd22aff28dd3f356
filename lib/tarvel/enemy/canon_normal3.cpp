// A ground cannon that fires needles straight out of its mount. The gentle levels have none that fire sideways.
#include "lib/tarvel/enemy/canon.hpp"

namespace ombrax {
namespace {

class CanonNormal3 final : public Canon {
public:
    static constexpr KindCard card{.hit = {-10, -10, 10, 10},
                                   .durability = 6,
                                   .scalesDurability = true,
                                   .score = 300,
                                   .revenge = Revenge::VeryHardAndAbove};

    CanonNormal3(World& world, Point at, Param& param) : Canon(world, at, param, card) {
        show(addImage("asset/cmenemy/CANON_NORMAL_3.png", 0.5));
        // Floored so that the equality tests below can match: 90.4 counts as 90.
        rotation = std::floor(*param.rotation);
        // Shots leave at rotation - 90, so 90 fires right, while 270 and -90 both fire left. Both
        // forms are tested because the angle is not brought into a single range.
        if (isGentle() && (rotation == 90 || rotation == 270 || rotation == -90)) cull();
    }

private:
    void operate() override {
        if (!every(dt().bm6) || !isInView()) return;
        Param needle = exactlyAlong(rotation - 90);
        // The cannon rides the scroll, so its needle must too, or it would drift off the line of
        // the mount as the ground moves.
        needle.isScrolled = true;
        addBullet(EnemyType::BULLET_3, position(), std::move(needle));
    }
};

} // namespace

std::unique_ptr<GameObject> createCanonNormal3(World& world, Point at, Param& param) {
    return std::make_unique<CanonNormal3>(world, at, param);
}

} // namespace ombrax
