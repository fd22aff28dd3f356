// A heavier, slower laser turret that never stops firing.
#include "lib/tarvel/enemy/laserturret.hpp"
#include "lib/tarvel/enemy/unloaded.hpp"

namespace ombrax {
namespace {

class CanonBattleship4 final : public LaserTurret {
public:
    CanonBattleship4(World& world, Point at, Param& param) : LaserTurret(world, at, param, card) {
        // At rotation 0 this picture points right, so 180 starts it facing left.
        show(addImage("asset/cmenemy/CANON_BATTLESHIP_3.png", 0.6)).rotation = 180;
    }

private:
    static constexpr KindCard card = cardWith({-10, -10, 10, 10}, 320, 300);

    void operate() override {
        swingToward(angleToMyship(), 16);
        // With no frame check here, a segment is requested on each call. The picture points the
        // way it fires, so its rotation is used as it stands, without a half turn added.
        addBullet(EnemyType::BULLET_4, position(), exactlyAlong(img->rotation));
    }
};

} // namespace

std::unique_ptr<GameObject> createCanonBattleship4(World& world, Point at, Param& param) {
    return std::make_unique<CanonBattleship4>(world, at, param);
}

} // namespace ombrax
