// A file of plain flyers, worth a colour item. Any formation's stray ends it.
#include "lib/tarvel/duplicater/enemygroup.hpp"

namespace ombrax {
namespace {

class Zako1Duplicater final : public EnemyGroup {
public:
    Zako1Duplicater(World& world, Point at, Param& param) : EnemyGroup(world, at, orDefault(param.total, 10), 12) {}

private:
    void release() override { world.post(ObjectAddEvent::ADD_TO_ENEMY, EnemyType::ZAKO_1, position(), {.gid = id}); }
    void reward(Point at) override { dropItem(at); }
    [[nodiscard]] bool endsAtEscape(int /*gid*/) const override { return true; }
};

} // namespace

std::unique_ptr<GameObject> createZako1Duplicater(World& world, Point at, Param& param) {
    return std::make_unique<Zako1Duplicater>(world, at, param);
}

} // namespace ombrax
