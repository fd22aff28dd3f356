// The main menu, with its difficulty window and its how-to page.
#include "lib/net/gamefication.hpp"
#include "lib/tarvel/content/menuscreen.hpp"
#include "lib/tarvel/type/fonttype.hpp"
#include "lib/util/uniqueid.hpp"
#include "platform/webpopup.hpp"

namespace ombrax {
namespace {

using platform::Easing;
using platform::WebPopup;

constexpr double COLUMN = 98;
constexpr double BOTTOM_ROW = 88;
constexpr double REVISION_ROW = 115; // lowered for a phone, it still lies wholly behind the windows
// In content coordinates, unlike the positions relative to the middle used for the buttons. Left,
// top, right and bottom give a page of 440 by 240 with its centre at (240, 170).
constexpr Box HOWTO_PAGE{20, 50, 460, 290};

struct DifficultyButton {
    std::string_view image;
    Difficulty difficulty;
    Point at;
};

// Lives as long as the program, so the buttons may keep references to its entries.
constexpr std::array<DifficultyButton, 5> DIFFICULTY_BUTTONS{{
    {"asset_ui/button_diff_easy.png", Difficulty::EASY, {-73, -44}},
    {"asset_ui/button_diff_normal.png", Difficulty::NORMAL, {73, -44}},
    {"asset_ui/button_diff_hard.png", Difficulty::HARD, {-146, 28}},
    {"asset_ui/button_diff_vhard.png", Difficulty::VERYHARD, {0, 28}},
    {"asset_ui/button_diff_insane.png", Difficulty::INSANE, {146, 28}},
}};

// Stacks three layers in the inner group: the menu buttons, the difficulty window and the how-to
// panel. What is inserted later lies higher, and the pictures of both panels swallow touches, so
// that the buttons beneath them are not hit.
class MainMenu final : public MenuScreen {
public:
    explicit MainMenu(Shell& shell) : MenuScreen(shell), qualityID_(shell.ids.getUniqueID()) {
        Env& env = shell.env;
        // Back to the default on each visit; a button of the difficulty window overwrites it just
        // before the screen is left.
        env.difficulty = Difficulty::NORMAL;
        addBackground("asset_ui/top_bg.jpg");
        addDimming(0.5);
        shell
            .addText(displayObject_main, "revision " + env.ui_revision, FontType::UI_FONT_1M2, 14, colorset::WHITE,
                     {-220, REVISION_ROW + ajustset(env).score})
            .setReferencePoint(ReferencePoint::CenterLeft);
        addButtons();
        buildDifficultyWindow();
        buildHowToPanel();

        // Needs low_ and high_, which buildDifficultyWindow() sets.
        showQuality();
        listen(ButtonEvent::RADIO_SELECTED, [this](const ButtonEvent& event) { onRadioSelected(event); });
        appear(1, 2000, 500);

        // Kept for the destructor, so that hide() is called only if a banner was asked for.
        hasBanner_ = env.isTrial && !env.adsType.empty() && !env.isHiddenAd;
        if (hasBanner_) {
            shell.platform.ads.init(env.adsType, env.adsID);
            shell.platform.ads.showBanner({0, 0}, 60);
        }
    }

    ~MainMenu() override {
        if (hasBanner_) shell.platform.ads.hide();
    }

private:
    void addButtons() {
        const Env& env = shell.env;
        Group& menu = displayObject_main;
        // On Android -90 becomes -50 and -22 becomes 18, close to the row at 27 that is not built
        // there.
        const double drop = env.isAndroid ? 40 : 0; // into the room of the game network's buttons
        addAction(menu, "asset_ui/button_gamestart.png", {0, -90 + drop}, [this] { openWindow(); });
        addAction(menu, "asset_ui/button_howtoplay.png", {-COLUMN, -22 + drop}, [this] { openHowTo(); });
        addExit(menu, "asset_ui/button_viewreplay.png", {COLUMN, -22 + drop},
                {.to = ContentType::REPLAYLIST, .fadeIn = 500, .fadesMusic = false});
        if (!env.isAndroid) {
            addAction(menu, "asset_ui/button_leaderboard.png", {-COLUMN, 27},
                      [this] { shell.gamefication.openLeadersBoard(); });
            addAction(menu, "asset_ui/button_achievements.png", {COLUMN, 27},
                      [this] { shell.gamefication.openAchievements(); });
        }
        addLink("asset_ui/button_officialsite.png", {env.isTrial ? -COLUMN : 0, BOTTOM_ROW}, env.officialUrl);
        if (env.isTrial) addLink("asset_ui/button_buyfullversion.png", {COLUMN, BOTTOM_ROW}, env.buyUrl);
        if (env.isDebugMode) {
            addExit(menu, "asset_ui/button_radio_off.png", {180, 134},
                    {.to = ContentType::DEBUG, .fadeOut = 500, .fadeIn = 500, .fadesMusic = false}, {}, "DEBUG")
                .setScale(0.4);
        }
    }

    void buildDifficultyWindow() {
        displayObject_main.insert(window_);
        window_.isVisible = false;
        window_.alpha = 0;
        shell.addImage(window_, "asset_ui/window.png", 0.5).swallowTouches();
        shell.addImage(window_, "asset_ui/title_selectdifficulty.png", 0.5, {0, -106});
        addCloseButton(window_, [this] { closeWindow(); });
        for (const DifficultyButton& button : DIFFICULTY_BUTTONS) {
            // The difficulty is set through `beforeLeaving`, so it is in place when the switcher
            // is told to change to the game.
            addExit(window_, button.image, button.at, {.to = ContentType::GAMEPLAY, .fadeIn = 0},
                    [this, &button] { shell.env.difficulty = button.difficulty; });
        }
        shell.addImage(window_, "asset_ui/title_quality.png", 0.5, {-108, 101});
        low_ = &addQuality("asset_ui/button_q_low.png", 0, false);
        high_ = &addQuality("asset_ui/button_q_high.png", 104, true);
    }

    void openWindow() {
        window_.isVisible = true;
        // Set again at each opening, since closing leaves the alpha at 0.01 and the scale at 0.9,
        // or at values between if it was cut short.
        window_.alpha = 0;
        window_.setScale(0.9);
        windowTween_ =
            shell.scheduler.tween(window_, {.time = 1000, .easing = Easing::OutExpo, .scale = 1, .alpha = 1});
    }

    // Shrinks and fades for half a second, and hides the window when that is done. The hiding is
    // needed because the alpha stops at 0.01, not at zero.
    void closeWindow() {
        windowTween_ =
            shell.scheduler.tween(window_, {.time = 500, .easing = Easing::InExpo, .scale = 0.9, .alpha = 0.01},
                                  [this] { window_.isVisible = false; });
    }

    Button& addQuality(std::string_view image, double x, bool isHigh) {
        return addButton(shell, window_, image, {x, 101},
                         {.value = isHigh, .tapSound = SEType::SELECT, .radioButtonID = qualityID_});
    }

    void onRadioSelected(const ButtonEvent& event) {
        // The ID is checked first, as a radio button of another group could carry a value that is
        // not a bool, and std::get would throw.
        if (event.radioButtonID == qualityID_) shell.env.setHighQuality(std::get<bool>(event.value));
        showQuality();
    }

    // Reads the setting itself rather than an event, so it serves for the first drawing as well as
    // after a selection.
    void showQuality() {
        low_->alpha = shell.env.isHigh ? 0.4 : 1;
        high_->alpha = shell.env.isHigh ? 1 : 0.4;
    }

    void buildHowToPanel() {
        displayObject_main.insert(howTo_);
        howTo_.isVisible = false;
        Image& panel =
            shell.addImage(howTo_, "asset_ui/window.png", 0.5, HOWTO_PAGE.center() - shell.env.screenCenter());
        panel.yScale = 0.48;
        panel.swallowTouches();
        // Hides the panel and destroys the web page, which is built anew at the next opening.
        addCloseButton(howTo_, [this] {
            howTo_.isVisible = false;
            page_.reset();
        });
    }

    void openHowTo() {
        howTo_.isVisible = true;
        // emplace() destroys an earlier page before it builds the new one. The callback answers
        // false for a failed request, after logging its message, and for the close address; other
        // requests get true.
        page_.emplace(shell.platform, HOWTO_PAGE, shell.env.howtoUrl, [this](const WebPopup::Request& request) {
            if (!request.errorMessage.empty()) shell.log.print(request.errorMessage);
            return request.errorMessage.empty() && !request.url.starts_with(WebPopup::CLOSE_ADDRESS);
        });
    }

    void addCloseButton(Group& group, std::function<void()> close) {
        addAction(group, "asset_ui/button_close.png", {216, -128}, std::move(close), {.tapSound = SEType::SELECT});
    }

    const int qualityID_;
    Group window_;
    Group howTo_;
    Button* low_ = nullptr;
    Button* high_ = nullptr;
    std::optional<WebPopup> page_;
    bool hasBanner_ = false;
    // Declared after window_, so it is destroyed before the group that its tween and callback use.
    Handle windowTween_;
};

} // namespace

std::unique_ptr<Content> createMainMenu(Shell& shell) {
    return std::make_unique<MainMenu>(shell);
}

} // namespace ombrax
