// An automatic player. It looks at the field and plays through touches alone, with a human's limits: it needs a moment
// to notice anything new, thinks every few frames, expects things to fly straight, and moves its finger only so fast.
// Asked to, and when the shoot button fires only while it is held, it holds it while there is something to shoot.
#pragma once

#include "lib/tarvel/base/field.hpp"
#include "tools/drive/route.hpp"

#include <unordered_map>

namespace ombrax {
class App;
class Controller;
} // namespace ombrax

namespace platform {
class Headless;
}

namespace ombrax::drive {

class Pilot {
public:
    Pilot(platform::Headless& host, const App& app, bool holdsFire = false)
        : host_(host), app_(app), holdsFire_(holdsFire) {}
    // Lifts its fingers.
    ~Pilot();

    // Before each display frame.
    void step();

private:
    struct Track {
        Point at;
        Point velocity;
        int age = 0;
        int lastSeen = 0;
    };

    void look(const Controller& controller);
    void notice(const GameObject& object, int frame, bool isWall);
    [[nodiscard]] Point chooseGoal(const Field& field) const;
    [[nodiscard]] Point dodge(Point ship, Point target) const;
    [[nodiscard]] double dangerOf(Point ship, Point target, Point destination) const;
    void steer(Point way);
    void workBoost(const Field& field);
    void holdBoost(bool isHeld);
    void workFire(const Field& field);
    void holdFire(bool isHeld);
    void letGo();

    platform::Headless& host_;
    const App& app_;
    bool holdsFire_;
    std::unordered_map<int, Track> tracks_; // by object id
    std::vector<Hazard> hazards_;
    Point waypoint_;
    Point destination_;
    int framesWithoutPrey_ = 0;
    std::optional<Point> finger_;
    bool isBoostHeld_ = false;
    int framesWithoutTarget_ = 0;
    bool isFireHeld_ = false;
};

} // namespace ombrax::drive
