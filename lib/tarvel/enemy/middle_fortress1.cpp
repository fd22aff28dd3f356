// A slow flying hive that keeps releasing four-way turners.
#include "lib/tarvel/enemy/cruiser.hpp"
#include "lib/tarvel/enemy/motiontables.hpp"

namespace ombrax {
namespace {

// Motion, fading and the one-second wait come from the base; this class adds only its card and
// what it releases.
class MiddleFortress1 final : public Cruiser {
public:
    static constexpr KindCard card = middleCard({-30, -30, 30, 30}, 64, 1500);

    MiddleFortress1(World& world, Point at, Param& param)
        : Cruiser(world, at, param, card, middle_fortress1_tl(), 0.4) {
        // The base step adds 0.1 a frame, so the fortress is opaque after ten frames.
        alpha = 0;
    }

private:
    void shootBullet() override {
        // First release falls on the first multiple of `dm1` above 60.
        if (every(dt().dm1)) release(EnemyType::ZAKO_HOMING_2, position(), {.type = 1});
    }
};

} // namespace

std::unique_ptr<GameObject> createMiddleFortress1(World& world, Point at, Param& param) {
    return std::make_unique<MiddleFortress1>(world, at, param);
}

} // namespace ombrax
