// Runs the stage during the dragonfly's fight: the scroll, the wall blocks, and the rush into the next scene.
#include "lib/tarvel/bigenemy/kinds.hpp"

namespace ombrax {
namespace {

constexpr double WALL_SPACING = 128;
constexpr int FIRST_WALL_FRAME = 850;
constexpr double EXIT_SPEED = -8;

class DragonflyBg final : public GameObject {
public:
    DragonflyBg(World& world, Point at) : GameObject(world, at) {
        listen(StatusEvent::BOSS_DESTROY_1, [this](const StatusEvent&) { isWallCreate_ = false; });
        listen(StatusEvent::STAGE3_CHANGE_SCENE_READY, [this](const StatusEvent&) { isLeaving_ = true; });
    }

    void render(Scroll) override { isLeaving_ ? leave() : drive(); }

private:
    void drive() {
        ++frames_;
        speed_ = std::max(dt().b3_sp, speed_ - 0.01);
        dist_ -= speed_;
        send(StatusEvent::STAGE3_SCROLL, speed_);
        if (dist_ >= WALL_SPACING) {
            dist_ -= WALL_SPACING;
            if (frames_ >= FIRST_WALL_FRAME && isWallCreate_) addWall();
        }
        if (frames_ == 200) send(StatusEvent::STAGE3_BG_FLUC_START);
    }

    // Never in the ship's way, nor twice in one lane.
    void addWall() {
        std::vector<double> lanes{0, 32, 64, 96, 128, 160, 192};
        const double ship = myship().y;
        std::erase_if(lanes, [&](double lane) { return (lane + 10 < ship && ship < lane + 54) || lane == wally_; });
        wally_ = lanes[static_cast<std::size_t>(randomInt(1, static_cast<int>(lanes.size())) - 1)];
        world.post(ObjectAddEvent::ADD_TO_WALL, WallType::DRAGONFLY_WALL, {420 - dist_, wally_});
    }

    void leave() {
        speed_ = std::max(EXIT_SPEED, speed_ - 0.05);
        send(StatusEvent::STAGE3_SCROLL, speed_);
        if (speed_ > EXIT_SPEED || set.removed) return;
        set.removed = true;
        send(StatusEvent::STAGE3_CHANGE_SCENE);
    }

    int frames_ = 0;
    double speed_ = -0.5;
    double dist_ = 0;  // scrolled since the last wall slot
    double wally_ = 0; // the lane of the last block
    bool isWallCreate_ = true;
    bool isLeaving_ = false;
};

} // namespace

std::unique_ptr<GameObject> createDragonflyBg(World& world, Point at, Param&) {
    return std::make_unique<DragonflyBg>(world, at);
}

} // namespace ombrax
