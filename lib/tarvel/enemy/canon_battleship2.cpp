// A spinning deck sprinkler that throws shootable bullets from both ends.
#include "lib/tarvel/enemy/canon.hpp"

namespace ombrax {
namespace {

class CanonBattleship2 final : public Canon {
public:
    static constexpr KindCard card{.hit = {-20, -20, 20, 20},
                                   .durability = 12,
                                   .scalesDurability = true,
                                   .score = 500,
                                   .isGround = true,
                                   .scorchMark = 0.6,
                                   .revenge = Revenge::VeryHardAndAbove};

    CanonBattleship2(World& world, Point at, Param& param) : Canon(world, at, param, card) {
        // A random start keeps sprinklers on the same deck from spinning in step.
        show(addImage("asset/cmenemy/CANON_BATTLESHIP_2.png", 0.6)).rotation = random(0, 360);
    }

private:
    void operate() override {
        // Turned before the firing check, so the spin does not pause between shots. A full turn
        // takes 180 frames.
        img->rotation += 2;
        if (!every(dt().bm5)) return;
        // The two angles are half a turn apart, so the shots leave in opposite directions: with
        // the picture at 90 they go out at 94 and 274. exactlyAlong sets both errors to 0, which
        // keeps the pair in line.
        for (const double end : {4, 184}) {
            world.post(ObjectAddEvent::ADD_TO_ENEMYGROUND, EnemyType::ZAKO_DESTBULLET_1, position(),
                       exactlyAlong(img->rotation + end));
        }
    }
};

} // namespace

std::unique_ptr<GameObject> createCanonBattleship2(World& world, Point at, Param& param) {
    return std::make_unique<CanonBattleship2>(world, at, param);
}

} // namespace ombrax
