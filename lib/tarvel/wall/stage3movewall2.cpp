// The sliding block. At each of the stage's signals it reads one digit of its moves, flashes, and slides by a cell.
#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/wall/kinds.hpp"
#include "lib/tarvel/wall/stage3movewall_tl.hpp"
#include "lib/tarvel/wall/wall.hpp"

namespace ombrax {
namespace {

constexpr double CELL = 54;
constexpr double SIDE = 55;
constexpr double TOP_SPEED = 0.5;
constexpr double AT_REST = 0.001;

// By digit. Those that go nowhere still flash; a 9 sits the signal out.
constexpr std::array<Point, 9> MOVES{{{}, {CELL, 0}, {0, CELL}, {-CELL, 0}, {0, -CELL}}};

double stepToward(double gap) {
    return std::clamp(gap / 2, -TOP_SPEED, TOP_SPEED);
}

class SlidingBlock final : public GameObject {
public:
    SlidingBlock(World& world, Point at, Param& param) : GameObject(world, at), moves_(orDefault(param.moves, "0")) {
        // The type changes nothing, but its draw is part of the replay format.
        orDefault(param.type, [this] { return randomInt(1, 4); });
        w = h = 500; // it may slide back into view from well beyond the left edge
        set.durability = INDESTRUCTIBLE;
        img_.blendMode = BlendMode::Add;
        img_.alpha = 0;
        listen(StatusEvent::STAGE3_WALLMOVE, [this] { wallMove(); });
    }

    void addWall(PartsList& parts) {
        Param size{.h = SIDE, .w = SIDE};
        wall_ = parts.add(PartType::WALL, createWallHitStand(world, {}, size));
    }

    void render(Scroll scroll) override {
        img_.render();
        img_.alpha = std::min(img_.alpha + 0.1, 1.0);
        moveBy(scroll);
        if (isMoving_ && img_.isFrame("light_end")) slide();
        if (wall_) wall_->setPosition({x - SIDE / 2, y - SIDE / 2});
    }

private:
    void wallMove() {
        if (mtarget_ >= moves_.size()) return;
        const char digit = moves_[mtarget_++];
        if (digit < '0' || digit > '8') return;
        target_ = target_ + MOVES[static_cast<std::size_t>(digit - '0')];
        img_.move("light_end", "light");
        img_.render();
        isMoving_ = true;
        addSE(SEType::WALL_ACTION_1);
    }

    void slide() {
        const Point step{stepToward(target_.x - slid_.x), stepToward(target_.y - slid_.y)};
        slid_ = slid_ + step;
        moveBy(step);
        isMoving_ = std::abs(step.x) >= AT_REST || std::abs(step.y) >= AT_REST;
    }

    void onDestroy() override {
        if (wall_) wall_->set.removed = true;
    }

    TimelineClip& img_ = addClip(stage3movewall2_tl(), 1.02);
    Weak<GameObject> wall_;
    std::string moves_;
    std::size_t mtarget_ = 0; // digits read
    Point slid_;
    Point target_;
    bool isMoving_ = false;
};

} // namespace

PartsList createSt3Movewall2(World& world, Point at, Param& param) {
    PartsList parts;
    parts.add(PartType::BG3, std::make_unique<SlidingBlock>(world, at, param)).addWall(parts);
    return parts;
}

} // namespace ombrax
