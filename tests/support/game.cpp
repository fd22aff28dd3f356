/*
 * Runs the whole application without a window and gives tests short ways to drive it. The
 * constructor starts the application and notes event names, arena replaces the stages by empty
 * ones and opens the game screen, and the rest send input, step frames and look through the
 * field's lists. What needs the controller or the field, such as moveShip and spawn, works only
 * once a game is on screen.
 */
#include "tests/support/game.hpp"

#include "config.hpp"
#include "lib/tarvel/event/myshipevent.hpp"

namespace ombrax::test {
namespace {

class ArenaStage final : public StageModule {
public:
    ArenaStage(int id, const Scroll& wanted) : StageModule(id), wanted_(wanted) {}

    void run(int /*frame*/) override { scroll = wanted_; }

private:
    // The test's own scroll, so a change takes effect at the next run.
    const Scroll& wanted_;
};

// Called while app is being initialised, the one moment when host exists and the application does
// not.
platform::Platform& prepared(platform::Headless& host, const std::function<void(platform::Headless&)>& prepare) {
    if (prepare) prepare(host);
    return host.platform();
}

} // namespace

Game::Game(const platform::HeadlessOptions& options, const Setup& setup,
           const std::function<void(platform::Headless&)>& prepare)
    : host({config::contentWidth, config::contentHeight}, options), app(prepared(host, prepare), setup) {
    onSend_ = app.dispatcher.onSend.listen([this](const std::string& name) { sent.push_back(name); });
}

void Game::arena(Difficulty difficulty) {
    // Sits out the request for a user id, whose end would otherwise bring the logo screen in the middle of a test.
    stepUntil([this] { return app.switcher.isCurtainShown() || app.switcher.currentType(); }, 200);
    app.env.stageData.clear();
    for (int id = 1; id <= 3; ++id) {
        app.env.stageData.push_back("arena" + std::to_string(id));
        // The id is copied, as the factory is called after the loop has ended.
        app.classes.stages[app.env.stageData.back()] = [this, id](World&) {
            return std::make_unique<ArenaStage>(id, scroll);
        };
    }
    app.env.difficulty = difficulty;
    app.env.userData.shootButton_mode = ShootButtonMode::Hold;
    app.switcher.show(ContentType::GAMEPLAY);
    status.myship_x = MYSHIP_START.x;
    status.myship_y = MYSHIP_START.y;
    sent.clear();
}

void Game::setShooting(bool isOn) {
    app.dispatcher.send(isOn ? StatusEvent::SHOOT_ON : StatusEvent::SHOOT_OFF);
}

void Game::moveShip(Point to) {
    // Measured from the ship's target and multiplied by the screen scale: at scale 2, 10 units are
    // sent as 20. The ship is then set down by hand, so no test waits for it to arrive.
    const Point way = to - controller().myshipTarget();
    const double scale = app.env.userData.gameScreen_scale;
    app.dispatcher.send(MyShipEvent{MyShipEvent::PLAYER_MOVE, way.x * scale, way.y * scale});
    step();
    field().ship().setPosition(to);
    status.myship_x = to.x;
    status.myship_y = to.y;
}

bool Game::stepUntil(const std::function<bool()>& isDone, int limit) {
    // Asked before each step, so a condition that already holds costs no frame.
    for (; limit > 0 && !isDone(); --limit) step();
    return isDone();
}

bool Game::reach(ContentType screen, int limit) {
    return stepUntil([&] { return app.switcher.currentType() == screen && !app.switcher.isCurtainShown(); }, limit);
}

Weak<GameObject> Game::spawn(ObjectAddEvent::Name event, ObjectType type, Point at, Param& param) {
    const std::size_t before = all(type).size();
    app.shell.post(event, type, at, param);
    const std::vector<GameObject*> after = all(type);
    // New objects sort behind the older ones, so with three before, after[3] is the first new
    // part.
    return after.size() > before ? Weak<GameObject>(*after[before]) : Weak<GameObject>();
}

std::vector<GameObject*> Game::all(ObjectType type) const {
    std::vector<GameObject*> found;
    const Field& f = field();
    for (const Field::List* list : {&f.ins_background, &f.ins_bullet, &f.ins_bulleth, &f.ins_enemy, &f.ins_enemyh,
                                    &f.ins_item, &f.ins_duplicater, &f.ins_wall, &f.ins_effect}) {
        for (GameObject& object : list->firstToLast()) {
            if (object.postedAs == type) found.push_back(&object);
        }
    }
    std::ranges::sort(found, {}, &GameObject::id);
    return found;
}

int Game::timesSent(std::string_view fullName) const {
    return static_cast<int>(std::ranges::count(sent, fullName));
}

int Game::drawsIn(const std::function<void()>& action) const {
    const std::int64_t before = app.math.randomTarget();
    action();
    return static_cast<int>(app.math.randomTarget() - before);
}

} // namespace ombrax::test
