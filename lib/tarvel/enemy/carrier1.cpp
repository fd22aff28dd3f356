// Carries an egg across the screen. Shot, it drops the egg as a colour item and flies away.
#include "lib/tarvel/enemy/carrier1_ss.hpp"
#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {
namespace {

class Carrier1 final : public Enemy {
public:
    static constexpr KindCard card{.hit = {-12, -12, 12, 20}};

    Carrier1(World& world, Point at, Param& param)
        : Enemy(world, at, param, card), egg_(addImage("asset/cmmyship/carrier_egg.png", 0.5, {0, 10})),
          sprite_(show(addSprite(carrier1_ss, 0.5))), type_(orDefault(param.type, ANY_COLOR)) {}

private:
    static constexpr int ANY_COLOR = 5;

    void step(Scroll /*scroll*/) override {
        x -= 1;
        cycleThrough(sprite_, frames, {1, 2, 3, 4, 3, 2}, 3);
    }

    void die() override {
        addEffect(EffectType::CARRIER_FLYING, position());
        world.post(ObjectAddEvent::ADD_TO_ITEM, ItemType::CAPSULE_RED, position() + egg_.position(), {.type = type_});
        reportScore();
    }

    Image& egg_;
    Sprite& sprite_;
    int type_;
};

} // namespace

std::unique_ptr<GameObject> createCarrier1(World& world, Point at, Param& param) {
    return std::make_unique<Carrier1>(world, at, param);
}

} // namespace ombrax
