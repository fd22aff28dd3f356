/*
 * Holds a single enemy, renders it frame by frame and writes down what it sends. The constructor's
 * listeners fill two records: requests with their frame and parameters, and story, one word per
 * event. An enemy must be made before run, which renders it.
 */
#include "tests/support/specimen.hpp"

#include "lib/tarvel/event/duplicaterevent.hpp"

namespace ombrax::test {

Specimen::Specimen() {
    setDifficulty(Difficulty::NORMAL);
    placeShip(MYSHIP_START);
    const auto listen = [this](auto name, auto listener) {
        listeners_.push_back(app.dispatcher.listen(name, listener));
    };
    for (int name = 0; name <= ObjectAddEvent::ADD_TO_BG5; ++name) {
        listen(static_cast<ObjectAddEvent::Name>(name), [this](const ObjectAddEvent& event) {
            // The parameters are copied here, so later changes by the enemy do not alter the note.
            requests.push_back({frame_, event.name, event.obj, {event.x, event.y}, *event.param});
            tell(nameOf(event.obj));
        });
    }
    listen(StatusEvent::ADD_SCORE,
           [this](const StatusEvent& event) { tell("score:" + std::to_string(static_cast<int>(event.x))); });
    listen(StatusEvent::SCREEN_SHAKE, [this] { tell("shake"); });
    listen(DuplicaterEvent::DESTROY,
           [this](const DuplicaterEvent& event) { tell("DESTROY:" + std::to_string(event.gid)); });
    listen(DuplicaterEvent::MISSING,
           [this](const DuplicaterEvent& event) { tell("MISSING:" + std::to_string(event.gid)); });
}

void Specimen::setDifficulty(Difficulty difficulty) {
    // Both are set, so that dt is the row of the same difficulty.
    status.difficulty = difficulty;
    status.dt = difficultyRow(difficulty);
}

GameObject& Specimen::make(ObjectFactory* create, Point at, Param& param) {
    // Cleared before the enemy is built, so what it sends while being built counts as its own, in
    // frame 0.
    requests.clear();
    story.clear();
    app.se.initialize();
    frame_ = 0;
    enemy_ = create(app.shell, at, param);
    return *enemy_;
}

GameObject& Specimen::make(EnemyType type, Point at, Param& param) {
    return make(app.classes.object(type).create, at, param);
}

void Specimen::run(int frames) {
    for (; frames > 0; --frames) {
        // Counted up first, so the first render is frame 1.
        ++frame_;
        enemy_->render(scroll);
    }
}

std::vector<int> Specimen::requestFrames() const {
    std::vector<int> frames;
    for (const Request& request : requests) frames.push_back(request.frame);
    return frames;
}

void Specimen::tell(std::string_view word) {
    if (!story.empty()) story += ' ';
    story += word;
}

testing::AssertionResult isAt(const Node& node, Point expected) {
    // A distance of exactly 0.01 fails.
    if (calcDistance(node.position(), expected) < 0.01) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at (" << node.x << ", " << node.y << ")";
}

} // namespace ombrax::test
