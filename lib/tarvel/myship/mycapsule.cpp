// The old capsule: colourless, and carried by the scroll.
#include "lib/tarvel/myship/mycapsule_ss.hpp"
#include "lib/tarvel/myship/unloaded.hpp"
#include "lib/util/log.hpp"

namespace ombrax {
namespace {

// It has no motion of its own: render adds the scroll and nothing else, so it keeps its place on
// the moving ground until hitted removes it.
class MyCapsule final : public GameObject {
public:
    MyCapsule(World& world, Point at) : GameObject(world, at), img_(addSprite(mycapsule_ss)) {
        world.log.create("lib.tarvel.myship.mycapsule").debug("mycapsule new -> id: ", id);
        setHit({-10, -10, 10, 10});
    }

    void render(Scroll scroll) override {
        moveBy(scroll);
        cycle(img_, ++frame_, 4, 4);
    }

    void hitted(double /*damage*/) override {
        addSE(SEType::GET_CUPSULE);
        set.removed = true;
        // No colour number goes with the event, unlike the one MyItem sends.
        send(StatusEvent::GET_ITEM);
        send(StatusEvent::ADD_SCORE, 500);
    }

    void screenouted() override {}

private:
    Sprite& img_;
    int frame_ = 0;
};

} // namespace

// A capsule takes no options and leaves the record as it was.
std::unique_ptr<GameObject> createMyCapsule(World& world, Point at, Param& /*param*/) {
    return std::make_unique<MyCapsule>(world, at);
}

} // namespace ombrax
