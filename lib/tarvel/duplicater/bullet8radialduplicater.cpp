// A fan of comets.
#include "lib/tarvel/duplicater/bulletburst.hpp"

namespace ombrax {

std::unique_ptr<GameObject> createBullet8RadialDuplicater(World& world, Point at, Param& param) {
    orDefault(param.color, GunbitColor::YELLOW);
    return std::make_unique<BulletFan>(world, at, param, EnemyType::BULLET_8);
}

} // namespace ombrax
