// A game as its player meets it: by what is shown, and by real touches.
#pragma once

#include "lib/tarvel/event/statusevent.hpp"
#include "tests/support/game.hpp"

namespace ombrax::test {

// Scores by where the ship flies and by chance, and takes a ship every ten seconds.
class HopelessStage final : public StageModule {
public:
    explicit HopelessStage(World& world) : StageModule(1), world_(world) {}

    void run(int frame) override {
        if (frame % 30 == 0) {
            const double points = std::floor(world_.status.myship_y) + world_.math.random(1, 100);
            world_.dispatcher.send(StatusEvent{StatusEvent::ADD_SCORE, points});
        }
        if (frame % 600 == 300) world_.status.setDamage(3);
    }

private:
    World& world_;
};

class Player : public Game {
public:
    using Game::Game;

    // Sits out the start-up, then shows the screen and lets it appear. A game started from there is soon lost.
    void open(ContentType screen) {
        app.classes.stages[app.env.stageData.front()] = [](World& world) {
            return std::make_unique<HopelessStage>(world);
        };
        reach(ContentType::CORPORATE, 400);
        app.switcher.show(screen);
        step(screen == ContentType::ENDING ? 0 : 150);
    }

    [[nodiscard]] Node* shown(std::string_view pathOrText) const { return host.display.find(pathOrText); }
    // Relative to the middle of the content area.
    [[nodiscard]] Point placeOf(std::string_view pathOrText) const {
        return shown(pathOrText)->contentBounds().center() - app.env.screenCenter();
    }

    void press(std::string_view pathOrText, int thenFrames = 1) {
        EXPECT_TRUE(host.press(pathOrText)) << "not shown: " << pathOrText;
        step(thenFrames);
    }

    // The alert as "title: message", or nothing.
    [[nodiscard]] std::string alert() const {
        const platform::Alert* current = host.dialogs.currentAlert();
        return current != nullptr ? current->title + ": " + current->message : "";
    }

    // Closes the alert with that button, once it has appeared.
    void answer(std::string_view button) {
        step(30);
        press(button, 0);
    }
};

} // namespace ombrax::test
