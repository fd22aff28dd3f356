// The play screen.
#include "lib/net/gamefication.hpp"
#include "lib/tarvel/base/keyconfigdisplay.hpp"
#include "lib/tarvel/base/keylayoutdisplay.hpp"
#include "lib/tarvel/base/pausedisplay.hpp"
#include "lib/tarvel/base/stagecleardisplay.hpp"
#include "lib/tarvel/base/ui/flickui.hpp"
#include "lib/tarvel/content/contentmanager.hpp"
#include "lib/tarvel/content/gamecontent.hpp"
#include "lib/tarvel/event/contentevent.hpp"
#include "lib/tarvel/sound/bgmplayer.hpp"

namespace ombrax {
namespace {

class GamePlay final : public GameContent {
public:
    explicit GamePlay(Shell& shell) : GameContent(shell, true), touch_(shell) {
        shell.gamefication.unlock(GameficationType::ACV_DEPARTURE);
        touch_.start();
        // Comes before startGame(), which wants the listeners for the game's end in place.
        addRoutes();
        startGame();
        // Inserted after the game and the HUD but before the four displays, which therefore lie
        // over the touch controls.
        displayObject.insert(touch_);
        displayObject.add<PauseDisplay>(shell);
        displayObject.add<KeyLayoutDisplay>(shell);
        displayObject.add<KeyConfigDisplay>(shell);
        displayObject.add<StageClearDisplay>(shell);
    }

    [[nodiscard]] bool isKeyLayout() const override { return touch_.isKeyLayout(); }

private:
    void addRoutes() {
        listen(StatusEvent::APP_SUSPEND, [this] {
            // When pausing is not enabled, a suspend passes without effect here. The PAUSE sent
            // otherwise also makes GameContent release the held banners.
            if (shell.status.isPauseEnable) shell.dispatcher.send(StatusEvent::PAUSE);
        });
        listen(ContentEvent::GAME_QUIT, [this] {
            shell.status.isSecessioned = true;
            shell.switcher.change(ContentType::CORPORATE, 1000, 1000);
        });
        listen(ContentEvent::GAME_OVER, [this] {
            shell.bgm.fadeoutBGM(2000);
            shell.switcher.change(ContentType::GAMEOVER, 2000, 1000);
        });
        listen(ContentEvent::TO_ENDING, [this] {
            shell.bgm.fadeoutBGM(2000);
            // The screen goes black at once instead of fading for two seconds, while the music
            // still takes its two.
            shell.switcher.change(ContentType::ENDING, ContentManager::BLACK_AT_ONCE, 1000);
        });
    }

    // A member of the derived class, so it is destroyed before GameContent's destructor ends the
    // controller.
    FlickUI touch_;
};

} // namespace

std::unique_ptr<Content> createGamePlay(Shell& shell) {
    return std::make_unique<GamePlay>(shell);
}

} // namespace ombrax
