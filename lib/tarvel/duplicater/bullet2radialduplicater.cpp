// A fan of large shots.
#include "lib/tarvel/duplicater/bulletburst.hpp"

namespace ombrax {

std::unique_ptr<GameObject> createBullet2RadialDuplicater(World& world, Point at, Param& param) {
    return std::make_unique<BulletFan>(world, at, param, EnemyType::BULLET_2);
}

} // namespace ombrax
