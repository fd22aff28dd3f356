// A plain blue field.
#include "lib/tarvel/stage/kinds.hpp"

namespace ombrax {
namespace {

// Covers the whole game screen with one rectangle. It ignores the position and the Param, which
// the factory passes for its common signature.
class BgFill final : public GameObject {
public:
    BgFill(World& world, Point, Param&) : GameObject(world, {}) {
        add<Rect>(Box{0, 0, Env::gameScreen_width, Env::gameScreen_height}, Color{80, 80, 255});
    }
};

} // namespace

std::unique_ptr<GameObject> createBgFill(World& world, Point at, Param& param) {
    return std::make_unique<BgFill>(world, at, param);
}

} // namespace ombrax
