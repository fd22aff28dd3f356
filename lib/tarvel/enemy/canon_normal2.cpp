// A ground cannon that streams a laser straight out of its mount.
#include "lib/tarvel/enemy/canon.hpp"

namespace ombrax {
namespace {

class CanonNormal2 final : public Canon {
public:
    static constexpr KindCard card{.hit = {-20, -20, 20, 20},
                                   .durability = 16,
                                   .scalesDurability = true,
                                   .score = 1000,
                                   .explosion = EffectType::EXPLOSION_ZAKO_2,
                                   .revenge = Revenge::RingOnInsane};

    CanonNormal2(World& world, Point at, Param& param) : Canon(world, at, param, card) {
        show(addImage("asset/cmenemy/CANON_NORMAL_2.png", 0.5));
        // The whole cannon is turned, not just its picture, because operate takes the firing
        // direction from here. The inherited turnMount therefore swings the laser too.
        rotation = *param.rotation;
        manualRemove = param.manualRemove;
    }

private:
    void operate() override {
        // The view reaches 10 units beyond a 400 by 240 field on each side, so a cannon at x = 405
        // already fires while one at 420 stays silent.
        if (!every(2) || !isInView()) return;
        // The mount stands upright at 0, and straight out of it is 90 less: rotation 0 fires at
        // -90, up the screen, and 180 fires at 90, down.
        world.post(ObjectAddEvent::ADD_TO_BULLETH, EnemyType::BULLET_6, position(), exactlyAlong(rotation - 90));
    }
};

} // namespace

std::unique_ptr<GameObject> createCanonNormal2(World& world, Point at, Param& param) {
    return std::make_unique<CanonNormal2>(world, at, param);
}

std::unique_ptr<Canon> createCarriedCanonNormal2(World& world) {
    Param param{.manualRemove = true};
    return std::make_unique<CanonNormal2>(world, Point{}, param);
}

} // namespace ombrax
