// The whole application on the headless platform, with shortcuts for tests.
#pragma once

#include "lib/app.hpp"
#include "lib/tarvel/content/gamecontent.hpp"
#include "platform/headless/headless.hpp"

#include <gtest/gtest.h>

namespace ombrax::test {

// Just started: its request for a user id is still unanswered.
class Game {
public:
    // `prepare` runs before the application starts: to fill the storage, or to plug in a service.
    explicit Game(const platform::HeadlessOptions& options = {}, const Setup& setup = {},
                  const std::function<void(platform::Headless&)>& prepare = {});

    platform::Headless host;
    App app;
    Status& status = app.status;
    std::vector<std::string> sent; // the full name of every event, in order

    // Starts a game on three stages without script or objects, which scroll as `scroll` says. The ship stands at
    // (100, 120) and holds its fire until `setShooting`.
    void arena(Difficulty difficulty = Difficulty::NORMAL);
    Scroll scroll;
    void setShooting(bool isOn);
    // Puts the ship and its target there, through the player's input.
    void moveShip(Point to);

    void step(int frames = 1) { host.step(frames); }
    // False when it has not come true within the limit.
    bool stepUntil(const std::function<bool()>& isDone, int limit);
    // Until the screen is current and the curtain is hidden.
    bool reach(ContentType screen, int limit);

    [[nodiscard]] Controller& controller() const { return app.game()->controller(); }
    [[nodiscard]] Field& field() const { return controller().field(); }

    // Posts an object and returns it: of a parts list, the first part.
    Weak<GameObject> spawn(ObjectAddEvent::Name event, ObjectType type, Point at, Param& param);
    Weak<GameObject> spawn(ObjectAddEvent::Name event, ObjectType type, Point at, Param&& param = {}) {
        return spawn(event, type, at, param);
    }
    // Every listed object that was posted as this type, in the order of their making.
    [[nodiscard]] std::vector<GameObject*> all(ObjectType type) const;
    [[nodiscard]] int count(ObjectType type) const { return static_cast<int>(all(type).size()); }

    [[nodiscard]] int timesSent(std::string_view fullName) const;
    // The draws from the random source that the action makes.
    int drawsIn(const std::function<void()>& action) const;

private:
    Handle onSend_;
};

} // namespace ombrax::test
