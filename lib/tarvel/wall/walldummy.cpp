// A test wall with a picture, whose box ignores its size.
#include "lib/tarvel/wall/kinds.hpp"
#include "lib/tarvel/wall/wall.hpp"

namespace ombrax {
namespace {

class WallDummy final : public Wall {
public:
    WallDummy(World& world, Point at, Param& param) : Wall(world, at, param, 16, Box{5, 30, 150, 60}) {
        addImage(param.img.value_or("asset/_testwall.png"), param.img ? 1 : 0.5)
            .setReferencePoint(ReferencePoint::TopLeft);
    }
};

} // namespace

std::unique_ptr<GameObject> createWallDummy(World& world, Point at, Param& param) {
    return std::make_unique<WallDummy>(world, at, param);
}

} // namespace ombrax
