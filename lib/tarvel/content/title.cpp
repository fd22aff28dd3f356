// The title, which waits for a touch.
#include "lib/tarvel/content/menuscreen.hpp"
#include "lib/tarvel/sound/bgmplayer.hpp"
#include "lib/tarvel/sound/seplayer.hpp"

#include <algorithm>

namespace ombrax {
namespace {

// Blinks its prompt each frame until the first touch, which starts the fade to the main menu.
// `blinking_` is both the frame listener and the mark that the screen has not been left yet.
class Title final : public MenuScreen {
public:
    explicit Title(Shell& shell) : MenuScreen(shell) {
        Image& background = addBackground("asset_ui/top_bg.jpg");
        shell.bgm.playBGM(SoundType::BGM_THEME);

        constexpr Point TITLE_AT{0, 76};
        addArt("asset_ui/top_title.png", TITLE_AT);
        // The same picture again at the same place, added onto the first. It stays hidden until
        // leave() shows it and lets it shrink and glow.
        flash_ = &addArt("asset_ui/top_title.png", TITLE_AT);
        flash_->blendMode = BlendMode::Add;
        flash_->isVisible = false;
        if (shell.env.isTrial) addArt("asset_ui/top_title_digest.png", {-34, 127});
        addArt("asset_ui/top_copy.png", {0, 149});
        // The prompt blinks over a copy at rest, so that it reads at every step of its blink.
        constexpr Point PROMPT_AT{142, -146};
        resting_ = &shell.addImage(displayObject, "asset_ui/top_touchthescreen_rest.png", 0.5, PROMPT_AT);
        prompt_ = &shell.addImage(displayObject, "asset_ui/top_touchthescreen.png", 0.5, PROMPT_AT);
        appear(2, 1500);

        blinking_ = shell.scheduler.enterFrame.listen([this] { blink(); });
        background.onTouch = [this](const TouchEvent&) {
            // Later touches find the listener cancelled, so the exit cannot start twice; they are
            // still reported as handled.
            if (blinking_.active()) leave();
            return true;
        };
    }

private:
    void blink() {
        ++frames_;
        // Remainders 0 to 60 brighten and 61 to 119 dim. The range from 0.01 to 1 takes 33 steps
        // of 0.03, so the prompt then rests at either end for the remainder of its half.
        prompt_->alpha = std::clamp(prompt_->alpha + (frames_ % 120 <= 60 ? 0.03 : -0.03), 0.01, 1.0);
    }

    void leave() {
        // Must come before the tweens: blink() would otherwise keep writing the alpha that
        // `promptTween_` is fading.
        blinking_.cancel();
        flash_->isVisible = true;
        shell.switcher.changeReady();
        mainTween = shell.scheduler.tween(displayObject_main, {.time = 1000, .delay = 250, .alpha = 0.01}, [this] {
            shell.switcher.change(ContentType::MAINMENU, ContentManager::NO_FADE, 0);
        });
        promptTween_ = shell.scheduler.tween(*prompt_, {.time = 1000, .delay = 50, .alpha = 0.01});
        restingTween_ = shell.scheduler.tween(*resting_, {.time = 1000, .delay = 50, .alpha = 0.01});
        // Runs for 2000, longer than the 250 + 1000 of the main fade.
        flashTween_ = shell.scheduler.tween(*flash_, {.time = 2000, .scale = 0.7});
        shell.se.playSE(SEType::SELECTED_TITLE);
    }

    Image* flash_ = nullptr;
    Image* resting_ = nullptr;
    Image* prompt_ = nullptr;
    int frames_ = 0;
    Handle blinking_;
    Handle promptTween_;
    Handle restingTween_;
    Handle flashTween_;
};

} // namespace

std::unique_ptr<Content> createTitle(Shell& shell) {
    return std::make_unique<Title>(shell);
}

} // namespace ombrax
