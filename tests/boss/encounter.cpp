/*
 * Spawns a boss in an arena, logs the objects and scores asked for through dispatcher listeners,
 * and steps the game a frame at a time. The listeners go in before the spawn, so what the boss
 * asks for while it is being made is logged too, at age 0. Since age rises before each step, a
 * post carries the number of the frame that made it.
 */
#include "tests/boss/encounter.hpp"

namespace ombrax::test {

Encounter::Encounter(EnemyType type, Difficulty difficulty, Point at, Param&& param) {
    using enum ObjectAddEvent::Name;
    arena(difficulty);
    for (const auto name :
         {ADD_TO_BULLET, ADD_TO_BULLETH, ADD_TO_ENEMY, ADD_TO_DUPLICATER, ADD_TO_ITEM, ADD_TO_EFFECT}) {
        listeners_.push_back(app.dispatcher.listen(name, [this](const ObjectAddEvent& event) {
            posts.push_back({age, event.obj, {event.x, event.y}, *event.param});
        }));
    }
    listeners_.push_back(
        app.dispatcher.listen(StatusEvent::ADD_SCORE, [this](const StatusEvent& event) { scores.push_back(event.x); }));
    EXPECT_EQ(drawsIn([&] { spawn(ADD_TO_ENEMYGROUP, type, at, param); }), 0);
    parts = all(type);
}

void Encounter::run(int frames) {
    for (; frames > 0; --frames) {
        field().ship().hit.enabled = false;
        ++age;
        step();
    }
}

int Encounter::runUntil(const std::function<bool()>& isDone, int limit) {
    const int start = age;
    while (!isDone() && age - start < limit) run();
    EXPECT_TRUE(isDone()) << "not within " << limit << " frames";
    return age - start;
}

int Encounter::drawsInFrame() {
    const int draws = drawsIn([this] { run(); });
    // The controller takes one draw of its own on frames 1, 301, 601 and so on.
    return controller().frames() % 300 == 1 ? draws - 1 : draws;
}

std::vector<Encounter::Post> Encounter::posted(ObjectType type) const {
    std::vector<Post> found;
    std::ranges::copy_if(posts, std::back_inserter(found), [type](const Post& post) { return post.type == type; });
    return found;
}

} // namespace ombrax::test
