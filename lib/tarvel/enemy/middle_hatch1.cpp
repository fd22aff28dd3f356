// A nest on the scenery that opens by a timetable and releases four-way turners while it is open.
#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/enemy/enemy.hpp"
#include "lib/tarvel/enemy/motiontables.hpp"

namespace ombrax {
namespace {

// The type is that of its flyers: 1 left, 2 right, 3 down, 4 up.
double rotationFor(int type) {
    switch (type) {
    case 1: return 270;
    case 2: return 90;
    case 3: return 180;
    default: return 0;
    }
}

class MiddleHatch1 final : public Enemy {
public:
    static constexpr KindCard card = middleCard({-16, -16, 16, 16}, 32, 1000);

    MiddleHatch1(World& world, Point at, Param& param)
        : Enemy(world, at, param, card), clip_(show(addClip(middle_hatch1_tl(), 0.4))),
          type_(orDefault(param.type, 4)) {
        clip_.rotation = rotationFor(type_);
        alpha = 0;
    }

private:
    void step(Scroll scroll) override {
        clip_.render();
        moveBy(scroll);
        fadeIn();
        if (frames == 80 || (frames == 550 && difficulty() != Difficulty::EASY)) {
            isOpen_ = true;
            clip_.move("open", "close");
        }
        if (frames == 300 || (frames == 720 && difficulty() == Difficulty::NORMAL)) {
            isOpen_ = false;
            clip_.move("close", "open");
        }
        if (isOpen_ && every(dt().dm1)) release(EnemyType::ZAKO_HOMING_2, position(), {.type = type_});
    }

    TimelineClip& clip_;
    int type_;
    bool isOpen_ = false;
};

} // namespace

std::unique_ptr<GameObject> createMiddleHatch1(World& world, Point at, Param& param) {
    return std::make_unique<MiddleHatch1>(world, at, param);
}

} // namespace ombrax
