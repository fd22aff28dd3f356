// After every played game: the offer to upload it, and the way back to the title.
#include "lib/tarvel/base/replay.hpp"
#include "lib/tarvel/base/status.hpp"
#include "lib/tarvel/content/menuscreen.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "lib/tarvel/sound/bgmplayer.hpp"

namespace ombrax {
namespace {

class GameOver final : public MenuScreen {
public:
    explicit GameOver(Shell& shell) : MenuScreen(shell) {
        // Both parts count: the trial's digest sets isAllCleared too, but leads here as an
        // ordinary game over.
        const bool followsFullEnding = shell.status.isAllCleared && !shell.env.isTrial;
        // After the full ending no track is started here, so the music is left as it was found.
        if (!followsFullEnding) shell.bgm.playBGM(SoundType::BGM_GAMEOVER);

        addBackground(followsFullEnding ? "asset_ui/ending_bg.jpg" : "asset_ui/top_bg.jpg");
        addDimming(0.3);
        addArt("asset_ui/title_gameover.png", {0, -104});
        addArt("asset_ui/text_gameover.png", {0, 112});
        addExit(displayObject_main, "asset_ui/button_title.png", {0, -20}, {.to = ContentType::CORPORATE});
        // Nothing here disables the button on the tap itself. That takes an API_SUCCESS, so an
        // inquiry that came to nothing can be made again.
        Button& upload = addAction(displayObject_main, "asset_ui/button_uploadreplay.png", {0, 42},
                                   [&shell] { shell.replay.inquireUpload(); });
        listen(StatusEvent::API_SUCCESS, [&upload] {
            upload.actived = false;
            upload.alpha = 0.3;
        });
        appear();
    }
};

} // namespace

std::unique_ptr<Content> createGameOver(Shell& shell) {
    return std::make_unique<GameOver>(shell);
}

} // namespace ombrax
