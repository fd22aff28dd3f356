// A fan of small shots.
#include "lib/tarvel/duplicater/bulletburst.hpp"

namespace ombrax {

std::unique_ptr<GameObject> createBullet1RadialDuplicater(World& world, Point at, Param& param) {
    return std::make_unique<BulletFan>(world, at, param, EnemyType::BULLET_1);
}

} // namespace ombrax
