// The replay screen: plays the held replay back, at double speed while a finger is down.
#include "lib/net/gamefication.hpp"
#include "lib/tarvel/base/stagecleardisplay.hpp"
#include "lib/tarvel/content/contentmanager.hpp"
#include "lib/tarvel/content/gamecontent.hpp"
#include "lib/tarvel/event/contentevent.hpp"
#include "lib/tarvel/sound/bgmplayer.hpp"
#include "platform/dialogs.hpp"
#include "platform/display.hpp"
#include "platform/scheduler.hpp"

namespace ombrax {
namespace {

// Runs the game through the same startGame() as GamePlay, but passes false for isPlayed, which
// reaches the controller as its third argument, turned to true. The routes lead to the title or
// the corporate screen, not to the game-over screen or the ending.
class GameReplay final : public GameContent {
public:
    explicit GameReplay(Shell& shell) : GameContent(shell, false) {
        shell.gamefication.unlock(GameficationType::ACV_DOWNLOAD);
        addRoutes();
        startGame();
        displayObject.add<StageClearDisplay>(shell);

        const Box visible = shell.env.visible;
        Button& quitButton = addButton(shell, displayObject, "asset_ui/button_pause.png",
                                       {visible.r - 30, visible.t + 30}, {.tapSound = std::nullopt});
        quitButton.alpha = 0.5;
        quitButton.onRelease = [this](const TouchEvent&) { quitAlert_ = confirm("Quit Replay?", [this] { quit(); }); };

        warning_ = &shell.addImage(displayObject, "asset/cmeffect/alert.png", 0.5, {440, visible.b - 30});
        warning_->alpha = 0.75;
        warning_->isVisible = false;
        // Listens on the display rather than on an object, so that no particular spot needs to be
        // hit.
        onTouch_ = shell.display.onTouch.listen([this](const TouchEvent& event) { onTouch(event); });
    }

private:
    void addRoutes() {
        listen(ContentEvent::GAME_QUIT, [this] { quit(); });
        listen(ContentEvent::GAME_OVER, [this] {
            shell.bgm.fadeoutBGM(1500);
            shell.switcher.change(ContentType::TITLE, 2000, 1000);
        });
        listen(ContentEvent::TO_ENDING, [this] {
            shell.bgm.fadeoutBGM(1000);
            shell.switcher.change(ContentType::TITLE, ContentManager::BLACK_AT_ONCE, 1000);
        });
        listen(StatusEvent::REPLAY_ALERT, [this] { onAlertReplay(); });
        // Ends the fast forward at a stage clear. A finger still down must be lifted and put down
        // again to resume it.
        listen(StatusEvent::STAGE_CLEAR_DISPLAY, [this] { fastForward_.cancel(); });
    }

    void quit() { shell.switcher.change(ContentType::CORPORATE, 1000, 1000); }

    // OK is button 0 and Cancel is button 1, so an answer other than 0 does nothing. The caller
    // stores the returned handle of the question.
    Handle confirm(std::string title, std::function<void()> onOk) {
        return shell.platform.dialogs.ask({std::move(title), "", {"OK", "Cancel"}},
                                          [onOk = std::move(onOk)](std::size_t button) {
                                              if (button == 0) onOk();
                                          });
    }

    void onAlertReplay() {
        // exchange() returns the old visibility: the first alert finds false, shows the sign and
        // asks, while later ones find true and just add to the log. Cancel lets the replay run on,
        // with the sign left showing.
        if (!std::exchange(warning_->isVisible, true)) {
            driftAlert_ = confirm("Replay is not correct.\nQuit App?", [this] { shell.platform.system.exit(); });
        }
        shell.log.create("lib.tarvel.content.gamereplay").error("onAlertReplay!");
    }

    void onTouch(const TouchEvent& event) {
        // Began starts the fast forward and a lift ends it; other phases return at the next line
        // and leave it running. One handle serves all fingers, so the first lift of several stops
        // it.
        if (event.isLift()) fastForward_.cancel();
        if (event.phase != TouchPhase::Began) return;
        fastForward_ = shell.scheduler.enterFrame.listen([this] { controller().fastForward(); });
    }

    Image* warning_;
    Handle onTouch_;
    Handle fastForward_;
    Handle quitAlert_;
    Handle driftAlert_;
};

} // namespace

std::unique_ptr<Content> createGameReplay(Shell& shell) {
    return std::make_unique<GameReplay>(shell);
}

} // namespace ombrax
