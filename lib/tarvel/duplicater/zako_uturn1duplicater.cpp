// A file of u-turn flyers, worth a colour item.
#include "lib/tarvel/duplicater/enemygroup.hpp"

namespace ombrax {
namespace {

// By default ten flyers leave 12 frames apart, at frames 1 to 109.
class ZakoUturn1Duplicater final : public EnemyGroup {
public:
    ZakoUturn1Duplicater(World& world, Point at, Param& param)
        : EnemyGroup(world, at, orDefault(param.num, 10), 12), speed_(orDefault(param.speed, 2)),
          type_(orDefault(param.type, 1)) {}

private:
    void release() override {
        // The id must go along as `gid`, since EnemyGroup counts only losses reported under it.
        world.post(ObjectAddEvent::ADD_TO_ENEMY, EnemyType::ZAKO_UTURN_1, position(),
                   {.gid = id, .speed = speed_, .type = type_});
    }

    // Runs once, when the last survivor is shot down; a member that escapes keeps the count above
    // zero.
    void reward(Point at) override {
        dropItem(at);
        showBonus(at);
    }

    double speed_;
    int type_;
};

} // namespace

std::unique_ptr<GameObject> createZakoUturn1Duplicater(World& world, Point at, Param& param) {
    return std::make_unique<ZakoUturn1Duplicater>(world, at, param);
}

} // namespace ombrax
