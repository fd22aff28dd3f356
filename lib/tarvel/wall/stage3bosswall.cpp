// The glowing block that flies at the ship during the dragonfly's fight.
#include "lib/tarvel/wall/kinds.hpp"
#include "lib/tarvel/wall/wall.hpp"

namespace ombrax {
namespace {

constexpr double SIDE = 64;

class DragonflyWall final : public Wall {
public:
    DragonflyWall(World& world, Point at, Param& param) : Wall(world, at, param, SIDE, Box{0, 0, SIDE, SIDE}) {
        Image& block = addImage("asset/st3bg/wall4.png", 0.5);
        block.setReferencePoint(ReferencePoint::TopLeft);
        block.blendMode = BlendMode::Add;
    }
};

} // namespace

std::unique_ptr<GameObject> createDragonflyWall(World& world, Point at, Param& param) {
    return std::make_unique<DragonflyWall>(world, at, param);
}

} // namespace ombrax
