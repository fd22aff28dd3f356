// The colour item: drifts left, and gives the gunbits its colour when the ship touches it.
#include "lib/tarvel/myship/kinds.hpp"
#include "lib/tarvel/myship/mygunbit_color_ss.hpp"

namespace ombrax {
namespace {

constexpr SpriteSheet myitem_ss{
    .image = "asset/cmmyship/items.png", .sequence = "items_ss", .frameWidth = 32, .frameHeight = 32, .frameCount = 4};
constexpr SpriteSheet myitemring_ss{.image = "asset/cmmyship/items_ring.png",
                                    .sequence = "itemsring_ss",
                                    .frameWidth = 64,
                                    .frameHeight = 64,
                                    .frameCount = 4};

// One past the last colour number; as the default type it asks for a draw.
constexpr int ANY_COLOR = 5;

// The colour number in type_ is settled in the constructor; it picks the frame of all four sprites
// and is what hitted reports.
class MyItem final : public GameObject {
public:
    // The start is pulled inside the screen's edges: an item asked for at (-20, 120) appears at
    // (5, 120).
    MyItem(World& world, Point at, Param& param)
        : GameObject(world, {std::clamp(at.x, 5.0, 395.0), std::clamp(at.y, 5.0, 235.0)}),
          img_(addSprite(myitem_ss, 0.5)), outerRing_(addSprite(myitemring_ss, 0.5)),
          innerRing_(addSprite(myitemring_ss, 0.38)), light_(addSprite(mygunbit_color_ss, 0.8)),
          type_(orDefault(param.type, ANY_COLOR)) {
        world.log.create("lib.tarvel.myship.myitem").debug("myitem new -> id: ", id, " type: ", type_);
        light_.blendMode = BlendMode::Add;
        light_.alpha = 0.4;
        setHit({-12, -12, 12, 12});
        // Numbers outside 1 to 4 are replaced by a draw, while 3 stays 3. The drawn colour goes
        // into type_ alone; the record keeps what it had, so the next item made from it draws
        // afresh. The log line above shows the number before the draw.
        if (type_ < 1 || type_ >= ANY_COLOR) type_ = randomInt(1, 4);
        for (Sprite* sprite : {&img_, &outerRing_, &innerRing_, &light_}) sprite->currentFrame = type_;
        addEffect(EffectType::LIGHT_1, position(), {.isScrolled = true});
        addSE(SEType::DISCOVER_ITEM);
    }

    void render(Scroll /*scroll*/) override {
        // The scroll is ignored, so the item drifts at the same pace in every stage: 100 units
        // take 200 frames.
        x -= 0.5;
        outerRing_.rotation += 1;
        innerRing_.rotation -= 1;
        light_.rotation = world.visual.angle();
        // Flickers between 0.05 and 0.5, replacing the 0.4 set at the start.
        light_.alpha = world.visual.between(5, 50) / 100;
    }

    void hitted(double /*damage*/) override {
        addSE(SEType::GET_CUPSULE);
        set.removed = true;
        send(StatusEvent::GET_ITEM, type_);
        send(StatusEvent::ADD_SCORE, 1000);
        // The flash appears on the ship, not where the item was.
        addEffect(EffectType::LIGHT_1, myship(), {.scx = 1, .scy = 1});
    }

private:
    Sprite& img_;
    Sprite& outerRing_;
    Sprite& innerRing_;
    Sprite& light_;
    int type_;
};

} // namespace

std::unique_ptr<GameObject> createMyItem(World& world, Point at, Param& param) {
    return std::make_unique<MyItem>(world, at, param);
}

} // namespace ombrax
