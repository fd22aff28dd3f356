// One enemy on its own. No controller answers its requests, so every draw that is counted is the enemy's.
#pragma once

#include "tests/support/game.hpp"

namespace ombrax::test {

class Specimen : public Game {
public:
    struct Request {
        int frame; // the render in which it was sent, from 1
        ObjectAddEvent::Name name;
        ObjectType type;
        Point at;
        Param param;
    };

    // The ship stands at (100, 120), and the difficulty is NORMAL.
    Specimen();

    void setDifficulty(Difficulty difficulty);
    void placeShip(Point at) { status.myship_x = at.x, status.myship_y = at.y; }

    // Replaces the enemy, and forgets what the last one did.
    GameObject& make(ObjectFactory* create, Point at, Param& param);
    GameObject& make(EnemyType type, Point at, Param& param);
    GameObject& make(EnemyType type, Point at, Param&& param = {}) { return make(type, at, param); }

    // Renders it, with `scroll`.
    void run(int frames = 1);
    [[nodiscard]] std::vector<int> requestFrames() const;

    std::vector<Request> requests;
    std::string story; // all that it sent, in order, a word each: "EXPLOSION_ZAKO_1 score:100 DESTROY:7"

private:
    void tell(std::string_view word);

    std::unique_ptr<GameObject> enemy_;
    int frame_ = 0;
    std::vector<Handle> listeners_;
};

// Within a hundredth of a unit, which allows for the game's short value of pi.
[[nodiscard]] testing::AssertionResult isAt(const Node& node, Point expected);

} // namespace ombrax::test
