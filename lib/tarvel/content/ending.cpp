// The full ending: the sunrise and its story, then the staff roll over a sunset. It is timed in display frames.
#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/base/status.hpp"
#include "lib/tarvel/content/ending/endanime_tl.hpp"
#include "lib/tarvel/content/ending/skyfield.hpp"
#include "lib/tarvel/content/ending/staffrollitem.hpp"
#include "lib/tarvel/content/menuscreen.hpp"
#include "lib/tarvel/sound/bgmplayer.hpp"
#include "lib/util/mathutil.hpp"

#include <list>

namespace ombrax {
namespace {

// Frames since the screen began; their order matters. The clip takes about 99 frames to fade at
// 0.01 a frame, so it is gone just before the roll begins at 2400. `SKY_STANDS` must come before
// `SKY_FADES`, or the sky would gain 0.05 a frame while losing 0.01. The sky in turn is gone by
// about 6680, ahead of `LEAVES`.
constexpr int CLIP_FADES = 2300;
constexpr int ROLL_BEGINS = 2400;
constexpr int SKY_APPEARS = 3190;
constexpr int SKY_STANDS = 3500;
constexpr int SKIP_FADES = 6400;
constexpr int SKY_FADES = 6580;
constexpr int LEAVES = 6850;

struct ClipMove {
    int frame;
    std::string_view from;
    std::string_view to;
};

constexpr std::array<ClipMove, 4> CLIP_MOVES{{
    {10, "first", "first_end"},
    {500, "text1", "text1_end"},
    {700, "text2", "text2_end"},
    {900, "text3", "text3_end"},
}};

struct Credit {
    int frame;
    std::string_view image;
    double scale = 0.5;
    double x = 0;
    bool stopped = false;
};

// An entry is matched by its exact frame, so the rows need no sorting, and two rows may share a
// frame.
constexpr std::array<Credit, 11> STAFF_ROLL{{
    {.frame = ROLL_BEGINS, .image = "asset_ui/top_title.png", .scale = 0.4, .x = -5},
    {2800, "asset_ui/ending_staff_01.png"},
    {3050, "asset_ui/ending_staff_02.png"},
    {3425, "asset_ui/ending_staff_03.png"},
    {3675, "asset_ui/ending_staff_04.png"},
    {3925, "asset_ui/ending_staff_05.png"},
    {4300, "asset_ui/ending_staff_06.png"},
    {4550, "asset_ui/ending_staff_07.png"},
    {4800, "asset_ui/ending_staff_08.png"},
    {5050, "asset_ui/ending_staff_09.png"},
    {.frame = 6250, .image = "asset_ui/ending_staff_10.png", .stopped = true},
}};

// True once the node has all but gone.
bool fade(Node& node, double step) {
    // Alpha stops at 0.01 and never reaches 0. Further calls are harmless and go on returning
    // true, so the caller may repeat them every frame.
    node.alpha = std::max(0.01, node.alpha - step);
    return node.alpha <= 0.01;
}

// One frame listener drives everything: `step` counts the frame, renders what exists, lets the
// schedule add or start things, and then applies the fades. Clip and sky are optional and are
// destroyed once faded, so they are tested before use.
class Ending final : public MenuScreen {
public:
    explicit Ending(Shell& shell) : MenuScreen(shell) {
        shell.status.isAllCleared = true;
        shell.bgm.playBGM(SoundType::BGM_ENDING, 0);
        displayObject_main.insert(clip_.emplace(shell, endanime_tl()));
        clip_->setScale(0.5);
        const Point corner{shell.env.total_width / 2, -shell.env.total_height / 2};
        // The button hangs on `displayObject`, not on `displayObject_main`, so the zoom of the
        // picture leaves it alone. The pointer is only borrowed.
        skip_ =
            &addExit(displayObject, "asset_ui/button_skip.png", corner + Point{-46, 20}, {.to = ContentType::GAMEOVER});
        displayObject_main.setScale(1.4);
        running_ = shell.scheduler.enterFrame.listen([this] { step(); });
    }

private:
    void step() {
        ++frame_;
        if (clip_) clip_->render();
        if (sky_) sky_->render();
        for (StaffRollItem& item : items_) item.render();
        items_.remove_if([](const StaffRollItem& item) { return item.removed(); });

        // The picture draws back from 1.4 towards 1 until the roll begins. Whatever remains of the
        // zoom is removed when the clip has faded, so the credits are not enlarged.
        if (double scale = displayObject_main.xScale; frame_ <= ROLL_BEGINS && scale > 1) {
            easeToward(scale, 1, 600);
            displayObject_main.setScale(scale);
        }
        runSchedule();

        if (sky_ && frame_ < SKY_STANDS) sky_->alpha = std::min(1.0, sky_->alpha + 0.05);
        if (sky_ && frame_ >= SKY_FADES && fade(*sky_, 0.01)) sky_.reset();
        if (frame_ >= SKIP_FADES) fade(*skip_, 0.05);
        if (clip_ && frame_ >= CLIP_FADES && fade(*clip_, 0.01)) {
            clip_.reset();
            displayObject_main.setScale(1);
        }
    }

    void runSchedule() {
        for (const ClipMove& move : CLIP_MOVES) {
            // The clip is used here without a test, so every move has to come before `CLIP_FADES`;
            // the last is at 900.
            if (frame_ == move.frame) clip_->move(move.to, move.from);
        }
        for (const Credit& credit : STAFF_ROLL) {
            if (frame_ != credit.frame) continue;
            displayObject_main.insert(
                items_.emplace_back(shell.assets.picture(credit.image), credit.scale, credit.x, credit.stopped));
        }
        if (frame_ == SKY_APPEARS) addSky();
        // The faded button keeps an alpha of 0.01, so it is switched off here rather than left to
        // vanish.
        if (frame_ == SKIP_FADES) skip_->actived = false;
        if (frame_ == LEAVES) {
            shell.bgm.fadeoutBGM(1000);
            shell.switcher.change(ContentType::GAMEOVER, 2000, 1000);
        }
    }

    // The sky is inserted last and would cover the rest; inserting the main group and the skip
    // button again lifts them above it. It starts clear and gains 0.05 a frame, so it is full
    // after twenty frames.
    void addSky() {
        displayObject.insert(sky_.emplace(shell));
        sky_->alpha = 0;
        displayObject.insert(displayObject_main);
        displayObject.insert(*skip_);
    }

    int frame_ = 0;
    std::optional<TimelineClip> clip_;
    std::optional<SkyField> sky_;
    // A list, because the display group refers to the items where they are: adding or removing one
    // does not move the others.
    std::list<StaffRollItem> items_;
    Button* skip_ = nullptr;
    // Declared last and so destroyed first, which ends the listening before the clip, the sky and
    // the items go.
    Handle running_;
};

} // namespace

std::unique_ptr<Content> createEnding(Shell& shell) {
    return std::make_unique<Ending>(shell);
}

} // namespace ombrax
