// A ring of small shots.
#include "lib/tarvel/duplicater/bulletburst.hpp"

namespace ombrax {

std::unique_ptr<GameObject> createBullet1CircleDuplicater(World& world, Point at, Param& param) {
    return std::make_unique<BulletRing>(world, at, param, EnemyType::BULLET_1);
}

} // namespace ombrax
