// The spider's arena: a turning turbine, and four blocks on its rail that are solid through a pair of walls each.
#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/bigenemy/kinds.hpp"
#include "lib/tarvel/bigenemy/spider_tl.hpp"
#include "lib/tarvel/wall/wall.hpp"

namespace ombrax {
namespace {

constexpr double START_TURN = 60;
constexpr double TURN_SPEED = -0.2;
constexpr std::array<double, 8> WALL_ANGLES{-7, 7, 83, 97, 173, 187, 263, 277};

// One turning picture of the arena.
class Ring : public GameObject {
public:
    Ring(World& world, Point at, const MotionTable& table) : GameObject(world, at), img_(addClip(table)) {
        w = h = 2000; // out of the sweep's reach
        img_.roopSetup("normal", "normal_finish");
    }

    void show(Point centre, double turn) {
        setPosition(centre);
        img_.rotation = turn;
        img_.render();
    }

private:
    TimelineClip& img_;
};

// The turbine, which moves all the rest.
class Arena final : public Ring {
public:
    Arena(World& world, Point at) : Ring(world, at, spiderbg_tl()) {}

    void assemble(PartsList& parts) {
        blocks_ = parts.add(PartType::BG3, std::make_unique<Ring>(world, position(), spiderwall_tl()));
        for (const double angle : WALL_ANGLES) {
            auto wall = std::make_unique<WallHitStand>(world, topLeftAt(START_TURN + angle), Param{.h = 45, .w = 45});
            walls_.push_back({parts.add(PartType::WALL, std::move(wall)), START_TURN + angle});
        }
    }

    void render(Scroll scroll) override {
        turn_ += TURN_SPEED;
        show(position() + scroll, turn_);
        blocks_->show(position(), turn_);
        for (Rider& rider : walls_) {
            rider.angle += TURN_SPEED;
            rider.wall->setPosition(topLeftAt(rider.angle));
        }
    }

private:
    struct Rider {
        Weak<WallHitStand> wall;
        double angle = 0;
    };

    [[nodiscard]] Point topLeftAt(double angle) const {
        return position() + calcMovement(angle, SPIDER_RAIL) - Point{22, 22};
    }

    Weak<Ring> blocks_;
    std::vector<Rider> walls_;
    double turn_ = START_TURN;
};

} // namespace

PartsList createSpiderBg(World& world, Point at, Param&) {
    PartsList parts;
    parts.add(PartType::BG4, std::make_unique<Arena>(world, at)).assemble(parts);
    return parts;
}

} // namespace ombrax
