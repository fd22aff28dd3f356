// A piece of a burst middle rock.
#include "lib/tarvel/enemy/driftingrock.hpp"

namespace ombrax {
namespace {

// Draws its shape, throw and spin at random on top of what the base class sets up, then adds its
// own light gravity before each tumble.
class ZakoRock2 final : public DriftingRock {
public:
    static constexpr KindCard card{.hit = {-8, -8, 8, 8}, .durability = 2, .scalesDurability = true};

    ZakoRock2(World& world, Point at, Param& param) : DriftingRock(world, at, param, card) {
        // The base constructor has to have set img by now. Width and height are drawn apart, so
        // the pieces come out uneven.
        img->xScale = hundredths(15, 35);
        img->yScale = hundredths(15, 35);
        // The sideways throw widens with diff: a factor of 1 at 1 and 1.4 at 3.
        velocity.x = jolt(300, 300) * (0.8 + dt().diff * 0.2);
        velocity.y = jolt(100, 300);
        vr = jolt(500, 500);
    }

private:
    void step(Scroll scroll) override {
        velocity.y += 0.03;
        tumble(scroll);
    }
};

} // namespace

std::unique_ptr<GameObject> createZakoRock2(World& world, Point at, Param& param) {
    return std::make_unique<ZakoRock2>(world, at, param);
}

} // namespace ombrax
