// The prototype middle enemy: fires homing bullets, and dies in a wide fan and a colour item.
#include "lib/tarvel/enemy/rollingenemy.hpp"

namespace ombrax {
namespace {

// Its durability of 80 is not scaled by difficulty, and leaving the screen does not mark it as
// removed.
class Middle1 final : public RollingEnemy {
public:
    static constexpr KindCard card{.hit = {-20, -20, 20, 20},
                                   .durability = 80,
                                   .score = 1000,
                                   .explosion = EffectType::EXPLOSION_ZAKO_2,
                                   .screenOut = ScreenOut::Stay};

    Middle1(World& world, Point at, Param& param) : RollingEnemy(world, at, param, card) {
        show(addImage("asset/_testenemy3.png"));
        // An empty param makes both coordinates random draws, so a `tx` or `ty` given by the
        // caller has no effect here.
        Param unchosen;
        target = destination(unchosen);
    }

private:
    void step(Scroll /*scroll*/) override {
        if (isFiring() && every(30)) {
            addBullet(EnemyType::BULLET_HOMING_1, position(), {.angle_err = 30, .speed_err = 1});
        }
        // Spins twice as fast while it fires, which shows the player its state.
        img->rotation += isFiring() ? 16 : 8;
        fly();
    }

    // Replaces the whole base sequence, so the card's revenge rule is not asked: the fan of 32
    // comes on every difficulty. The shake is sent here because the card is not major.
    void die() override {
        explode();
        addDuplicater(EnemyType::BULLET_1_RADIAL_DUPLICATER, position(), {.num = 32});
        world.post(ObjectAddEvent::ADD_TO_ITEM, ItemType::CAPSULE_RED, position());
        reportScore();
        send(StatusEvent::SCREEN_SHAKE);
    }
};

} // namespace

std::unique_ptr<GameObject> createMiddle1(World& world, Point at, Param& param) {
    return std::make_unique<Middle1>(world, at, param);
}

} // namespace ombrax
