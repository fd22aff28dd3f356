/*
 * Shows the result of a cleared stage as a timed sequence that starts with STAGE_CLEAR_DISPLAY and
 * ends by sending STAGE_CLEAR. open() builds the parts and zooms the panel in, reveal() then
 * brings out the title and the two result lines, and fadeOut() darkens the screen until finish()
 * closes the panel. The handles of the timed steps are gathered in steps_ until finish() clears
 * them. Achievements are unlocked along the way, on opening and on fading out.
 */
#include "lib/tarvel/base/stagecleardisplay.hpp"

#include "lib/control/numberlabel.hpp"
#include "lib/net/gamefication.hpp"
#include "lib/tarvel/base/status.hpp"
#include "lib/tarvel/sound/bgmplayer.hpp"
#include "lib/tarvel/sound/seplayer.hpp"
#include "lib/tarvel/type/fonttype.hpp"
#include "lib/util/env.hpp"
#include "platform/scheduler.hpp"

namespace ombrax {

using platform::Easing;

StageClearDisplay::StageClearDisplay(Shell& shell) : OverlayPanel(shell, "lib.tarvel.base.stagecleardisplay") {
    listen(StatusEvent::STAGE_CLEAR_DISPLAY, [this] { open(); });
}

void StageClearDisplay::open() {
    logger.debug("initialize! isCurrent -> ", isOpen());
    // A second event while the panel is open is ignored; otherwise the parts would be built twice
    // and two sequences would run.
    if (isOpen()) return;
    logger.info("initialize! currentStage -> ", shell.status.stage_id);
    build();
    alpha = 0;
    setScale(1.5);
    steps_.push_back(shell.scheduler.tween(*this, {.time = 1500, .easing = Easing::OutQuad, .scale = 1, .alpha = 1},
                                           [this] { reveal(); }));
    // Counted from the opening and not from the end of the zoom. The last line is visible after
    // 1500 + 2400 + 100 = 4000 ms, which leaves it 5 seconds to be read.
    steps_.push_back(shell.scheduler.after(9000, [this] { fadeOut(); }));
    shell.status.isPauseEnable = false;
    unlockClearAchievement();
}

void StageClearDisplay::build() {
    backdrop_ = &addBackdrop(0.6);
    rateLine_ = &addLine("asset_ui/text_maxrate.png", 32, multiplierText(shell.status.stage_highrate), 74);
    scoreLine_ = &addLine("asset_ui/text_stagescore.png", 0, numberText(shell.status.stage_highscore), 40);
    // Both lines take half the width of the score line, so that their left edges agree. This needs
    // both lines to be built already.
    rateLine_->x = scoreLine_->x = -scoreLine_->width() / 2;
    title_ = &add<Group>();
    shell.addImage(*title_, "asset_ui/title_stageclear.png", 0.5);
    flash_ = &shell.addImage(*title_, "asset_ui/title_stageclear_over.png", 1.1);
    flash_->alpha = 0;
    flash_->blendMode = BlendMode::Add;
}

Group& StageClearDisplay::addLine(std::string_view label, double labelX, std::string_view number, double top) {
    auto& line = add<Group>();
    line.y = top;
    line.alpha = 0.01;
    shell.addImage(line, label, 0.5, {labelX, 0}).setReferencePoint(ReferencePoint::CenterLeft);
    line.add<NumberLabel>(shell, number, 38, Point{170, -29 + ajustset(shell.env).score});
    return line;
}

// Runs 1500 ms after the opening, so the score appears at about 3100 ms and the rate at 3900 ms.
// The sound for a line has the same delay as its fade-in, which keeps the two together.
void StageClearDisplay::reveal() {
    platform::Scheduler& scheduler = shell.scheduler;
    flash_->alpha = 1;
    steps_.push_back(scheduler.tween(*flash_, {.time = 1600, .scale = 1, .alpha = 0.01}));
    steps_.push_back(scheduler.tween(*title_, {.time = 1200, .delay = 600, .easing = Easing::OutExpo, .y = -50}));
    for (const auto& [line, delay] : {std::pair{scoreLine_, 1600.0}, std::pair{rateLine_, 2400.0}}) {
        steps_.push_back(scheduler.tween(*line, {.time = 100, .delay = delay, .alpha = 1}));
        steps_.push_back(scheduler.after(delay, [this] {
            logger.info("addSE");
            shell.se.playSE(SEType::CLEAR_RESULT);
        }));
    }
}

void StageClearDisplay::fadeOut() {
    // The backdrop takes longest, 4 seconds, and so decides when finish() runs; the groups need 2
    // seconds and the music 3.
    steps_.push_back(shell.scheduler.tween(*backdrop_, {.time = 4000, .alpha = 1}, [this] { finish(); }));
    for (Group* group : {title_, scoreLine_, rateLine_}) {
        steps_.push_back(shell.scheduler.tween(*group, {.time = 2000, .alpha = 0.01}));
    }
    if (!shell.env.isTrial) shell.bgm.fadeoutBGM(3000);
    unlockNoDamageAchievement();
}

void StageClearDisplay::finish() {
    logger.info("toStageClear");
    // The steps refer to parts of the panel, so they are dropped before it closes. The event goes
    // out last, when the panel is already closed.
    steps_.clear();
    close();
    shell.dispatcher.send(StatusEvent::STAGE_CLEAR);
}

void StageClearDisplay::unlockClearAchievement() {
    // The stage that counts as clearing the game is 1 in a trial and 3 otherwise.
    if (!shell.env.isGamePlay || shell.status.stage_id != (shell.env.isTrial ? 1 : 3)) return;
    using enum GameficationType;
    // The entries do not name their difficulty, so their order is what ties them to one.
    constexpr std::array byCode{ACV_E_CLEAR, ACV_N_CLEAR, ACV_H_CLEAR, ACV_I_CLEAR, ACV_VH_CLEAR};
    shell.gamefication.unlock(byDifficulty(shell.status.difficulty, byCode));
}

void StageClearDisplay::unlockNoDamageAchievement() {
    const Status& status = shell.status;
    // Compares the state at the time of fading out: both the ships left and the life must be at
    // their maximum.
    const bool isUnhurt =
        status.myship_remain == status.myship_remain_max && status.myship_life == Status::myship_life_max;
    if (shell.env.isGamePlay && status.stage_id == shell.env.stageTotal() && status.difficulty >= Difficulty::NORMAL &&
        isUnhurt) {
        shell.gamefication.unlock(GameficationType::ACV_NODAMAGE);
    }
}

} // namespace ombrax
