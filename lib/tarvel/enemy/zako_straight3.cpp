// Flies from waypoint to waypoint, and on through the last.
#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {
namespace {

// Headings are fixed between waypoints: step flies the current one straight and computes the next
// only on arrival.
class ZakoStraight3 final : public Enemy {
public:
    static constexpr KindCard card{.hit = {-8, -8, 8, 8}, .revenge = Revenge::VeryHardOrInsane, .isGroupMember = true};

    ZakoStraight3(World& world, Point at, Param& param)
        : Enemy(world, at, param, card), speed_(orDefault(param.speed, 4)), isScrolled_(param.isScrolled) {
        // An absent list takes the ship's place at this moment, which is not tracked afterwards.
        // It stays in the record, so later objects made from it get the same target. With both
        // lists filled, waypoints_.front() below has something to return.
        if (param.tx.empty()) param.tx = {myship().x};
        if (param.ty.empty()) param.ty = {myship().y};
        // A coordinate without a partner is dropped: three x and two y give two waypoints.
        for (std::size_t i = 0; i < std::min(param.tx.size(), param.ty.size()); ++i) {
            waypoints_.push_back({param.tx[i], param.ty[i]});
        }
        show(addImage("asset/cmenemy/ZAKO_STRAIGHT_3.png", 0.5));
        angle_ = calcAngle(at, waypoints_.front());
        face(angle_);
        frames = randomInt(0, 60);
    }

private:
    void step(Scroll scroll) override {
        moveBy(calcMovement(angle_, speed_));
        if (isScrolled_) {
            // The waypoints shift with the enemy, so the heading computed earlier still leads to
            // them.
            for (Point& waypoint : waypoints_) waypoint = waypoint + scroll;
            moveBy(scroll);
        }
        easeToward(img->rotation, 180 + angle_, 4);
        // One frame's travel counts as arrival: at speed 4, from 10 units away, the gaps are 6,
        // then 2, and it turns. The last waypoint fails the first test, so its heading is kept for
        // good.
        if (current_ + 1 < waypoints_.size() && calcDistance(position(), waypoints_[current_]) <= speed_) {
            angle_ = calcAngle(position(), waypoints_[++current_]);
        }
        if (every(dt().bm4)) fireAimed();
    }

    double speed_;
    bool isScrolled_;
    std::vector<Point> waypoints_;
    std::size_t current_ = 0;
    double angle_ = 0;
};

} // namespace

std::unique_ptr<GameObject> createZakoStraight3(World& world, Point at, Param& param) {
    return std::make_unique<ZakoStraight3>(world, at, param);
}

} // namespace ombrax
