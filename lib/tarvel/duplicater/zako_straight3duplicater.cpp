// A chain of waypoint flyers, which a warning sign may announce and whose path may be fixed to the ground.
#include "lib/tarvel/duplicater/enemygroup.hpp"

namespace ombrax {
namespace {

constexpr int ALERT_FRAMES = 120;

class ZakoStraight3Duplicater final : public EnemyGroup {
public:
    ZakoStraight3Duplicater(World& world, Point at, Param& param)
        : EnemyGroup(world, at, orDefault(param.num, 16), 6, param.isAlert ? ALERT_FRAMES : 0), member_(param) {
        member_.gid = id;
        if (param.isAlert) world.post(ObjectAddEvent::ADD_TO_EFFECT, EffectType::ALERT, at, member_);
    }

private:
    void drift(Scroll scroll) override {
        if (!member_.isScrolled) return;
        for (double& tx : member_.tx) tx += scroll.x;
        for (double& ty : member_.ty) ty += scroll.y;
        moveBy(scroll);
    }

    void release() override {
        world.post(ObjectAddEvent::ADD_TO_ENEMY, EnemyType::ZAKO_STRAIGHT_3, position(), member_);
    }
    void reward(Point at) override { showBonus(at); }

    Param member_; // one record for all, so that they keep the path that the first one chose
};

} // namespace

std::unique_ptr<GameObject> createZakoStraight3Duplicater(World& world, Point at, Param& param) {
    return std::make_unique<ZakoStraight3Duplicater>(world, at, param);
}

} // namespace ombrax
