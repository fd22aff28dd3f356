// A scenery picture that travels with the world. It has no box.
#include "lib/tarvel/wall/kinds.hpp"

namespace ombrax {
namespace {

class ImageBg final : public GameObject {
public:
    // Needs param.img to be set, which createImageBg checks before it gets here.
    ImageBg(World& world, Point at, Param& param) : GameObject(world, at) {
        Image& picture = addImage(*param.img);
        picture.setReferencePoint(ReferencePoint::TopLeft);
        picture.setScale(orDefault(param.sx, 1), orDefault(param.sy, 1));
        picture.alpha = orDefault(param.a, 1);
        // Read after setScale, so that the size includes the scale: a width() of 200 at an xScale
        // of 1.5 gives 300.
        w = picture.width() * picture.xScale;
        h = picture.height() * picture.yScale;
    }

    void render(Scroll scroll) override { moveBy(scroll); }
};

} // namespace

// Returns null when the param names no picture, so callers must expect that.
std::unique_ptr<GameObject> createImageBg(World& world, Point at, Param& param) {
    if (!param.img) return nullptr;
    return std::make_unique<ImageBg>(world, at, param);
}

} // namespace ombrax
