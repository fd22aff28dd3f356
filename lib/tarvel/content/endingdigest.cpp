// The trial edition's ending, which points to the full one.
#include "lib/tarvel/base/status.hpp"
#include "lib/tarvel/content/menuscreen.hpp"

namespace ombrax {
namespace {

class EndingDigest final : public MenuScreen {
public:
    explicit EndingDigest(Shell& shell) : MenuScreen(shell) {
        // GameOver weighs this flag together with isTrial, so after the digest it still shows its
        // ordinary background and plays its own music.
        shell.status.isAllCleared = true;
        addBackground("asset_ui/ending_digest_bg.jpg");
        // Goes in before the art and the buttons, since it swallows touches and would cover what
        // was added earlier.
        addDimming(0.75);
        addArt("asset_ui/ending_digest_text1.png", {0, -96});
        addLink("asset_ui/top_title.png", {0, -4}, shell.env.buyUrl).setScale(0.3);
        addLink("asset_ui/button_buyfullversion.png", {0, 66}, shell.env.buyUrl).setScale(0.6);
        addExit(displayObject_main, "asset_ui/button_skip.png", {0, 130}, {.to = ContentType::GAMEOVER});
        appear();
    }
};

} // namespace

std::unique_ptr<Content> createEndingDigest(Shell& shell) {
    return std::make_unique<EndingDigest>(shell);
}

} // namespace ombrax
