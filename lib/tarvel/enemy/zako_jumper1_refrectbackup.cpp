// An older walker, all but indestructible, that bounces off walls.
#include "lib/tarvel/enemy/crawler.hpp"
#include "lib/tarvel/enemy/unloaded.hpp"

namespace ombrax {
namespace {

class ZakoJumper1Refrectbackup final : public Crawler {
public:
    static constexpr KindCard card{.hit = {-12, -12, 12, 12}, .durability = 800, .score = 300};

    ZakoJumper1Refrectbackup(World& world, Point at, Param& param) : Crawler(world, at, param, card) {
        const double speed = orDefault(param.speed, [this] { return random(1, 4); });
        head(orDefault(param.angle, angleToMyship()), speed);
        face(angle);
    }

    // The step always ends up leading out of the wall, so a contact that lasts does not trap it.
    void hittedWall(const WallContact& contact) override {
        switch (contact.side) {
        case WallContact::Side::Left: velocity.x = std::abs(velocity.x); break;
        case WallContact::Side::Right: velocity.x = -std::abs(velocity.x); break;
        case WallContact::Side::Top: velocity.y = std::abs(velocity.y); break;
        case WallContact::Side::Bottom: velocity.y = -std::abs(velocity.y); break;
        case WallContact::Side::Center: break;
        }
        angle = calcAngle({}, velocity);
    }

private:
    void step(Scroll scroll) override {
        moveBy(scroll);
        walk();
    }

    void takeRevenge() override {
        if (difficulty() >= Difficulty::INSANE) fireAimed();
    }
};

} // namespace

std::unique_ptr<GameObject> createZakoJumper1Refrectbackup(World& world, Point at, Param& param) {
    return std::make_unique<ZakoJumper1Refrectbackup>(world, at, param);
}

} // namespace ombrax
