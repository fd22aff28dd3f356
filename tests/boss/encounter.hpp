// A boss in an empty arena against a ship that cannot be hit, with a log of every object that is asked for.
#pragma once

#include "tests/support/game.hpp"

#include <gmock/gmock.h>

namespace ombrax::test {

class Encounter : public Game {
public:
    struct Post {
        int age; // frames since the boss was made
        ObjectType type;
        Point at;
        Param param;
    };

    Encounter(EnemyType type, Difficulty difficulty, Point at = {}, Param&& param = {});

    // As they were made: the body, then the core. Parts that have left are not to be touched.
    std::vector<GameObject*> parts;
    std::vector<Post> posts;
    std::vector<double> scores;
    int age = 0;

    template <class T>
    [[nodiscard]] T& body() const {
        return static_cast<T&>(*parts[0]);
    }
    [[nodiscard]] GameObject& core() const { return *parts[1]; }

    void run(int frames = 1);
    // The frames that it took. Fails the test beyond the limit.
    int runUntil(const std::function<bool()>& isDone, int limit = 30000);
    // The draws in one frame, less the controller's own check.
    int drawsInFrame();

    [[nodiscard]] std::vector<Post> posted(ObjectType type) const;
    [[nodiscard]] int timesSent(const std::string& statusEvent) const {
        return Game::timesSent("StatusEvent." + statusEvent);
    }

private:
    std::vector<Handle> listeners_;
};

// The table's five values, for the difficulty under test.
class ByDifficulty : public testing::TestWithParam<Difficulty> {
protected:
    template <class T>
    [[nodiscard]] static T pick(T easy, T normal, T veryHard, T insane, T hard) {
        return byDifficulty<T>(GetParam(), {easy, normal, veryHard, insane, hard});
    }
};

MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

} // namespace ombrax::test
