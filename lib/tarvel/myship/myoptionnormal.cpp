// The old option: a pulsing light that follows the ship's path and cannot be hit.
#include "lib/tarvel/myship/unloaded.hpp"
#include "lib/util/log.hpp"

namespace ombrax {
namespace {

// A pulse lasts 13 frames. Its first and last entries are both 1.0, so where one round meets the
// next the light stays at full size for three frames, at indices 12, 0 and 1.
constexpr std::array PULSE{1.0, 1.0, 0.9, 0.9, 0.8, 0.8, 0.7, 0.7, 0.8, 0.8, 0.9, 0.9, 1.0};

class MyOptionNormal final : public ShipObject {
public:
    MyOptionNormal(World& world, Point at)
        : ShipObject(world, at), logger_(world.log.create("lib.tarvel.myship.myoption")),
          img_(addImage("asset/OPTION.png")), option_id_(world.status.myoption_num) {
        logger_.debug("myoption new -> id: ", id, " option_id: ", option_id_);
        img_.blendMode = BlendMode::Add;
    }

    void render(Point /*target*/) override {
        const Status& status = world.status;
        // The option's number is fixed at construction and sets how far along the history it
        // looks: with a spacing of 10, option 2 eases toward entry 20. The product must stay
        // within the recorded history.
        const Point place = status.myship_history[option_id_ * status.normaloption_pos];
        easeToward(x, place.x, status.myspeed_ease);
        easeToward(y, place.y, status.myspeed_ease);
        // The counter rises before it is used, so the first frame reads index 1.
        img_.setScale(PULSE[++frames_ % PULSE.size()]);
    }

private:
    void onDestroy() override { logger_.debug("myoption destroy -> id: ", id); }

    Logger logger_;
    Image& img_;
    int option_id_;
    std::size_t frames_ = 0;
};

} // namespace

std::unique_ptr<ShipObject> createMyOptionNormal(World& world, Point at) {
    return std::make_unique<MyOptionNormal>(world, at);
}

} // namespace ombrax
