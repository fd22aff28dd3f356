/*
 * Replaces one screen by another while a curtain hides the exchange. A request stores its target
 * and starts a wait or a fade in `pending_`; when that ends, the old screen is destroyed, the
 * curtain begins to lift and a factory builds the new one. The same handle then holds the lifting
 * tween, so a new request takes over from whichever step is under way.
 */
#include "lib/tarvel/content/contentmanager.hpp"

#include "lib/util/env.hpp"
#include "platform/display.hpp"
#include "platform/scheduler.hpp"

namespace ombrax {
namespace {

constexpr double ALMOST_CLEAR = 0.01; // still takes touches
constexpr double OVERHANG = 150;

// Only the ending depends on the trial flag, which is read at the moment of the switch. There is
// no default case, so a compiler can point out a type that was left out; the last return serves a
// value outside the enumeration.
ContentFactory* factoryOf(ContentType type, bool isTrial) {
    switch (type) {
    case ContentType::CORPORATE: return createCorporate;
    case ContentType::TITLE: return createTitle;
    case ContentType::MAINMENU: return createMainMenu;
    case ContentType::GAMEPLAY: return createGamePlay;
    case ContentType::GAMEREPLAY: return createGameReplay;
    case ContentType::GAMEOVER: return createGameOver;
    case ContentType::ENDING: return isTrial ? createEndingDigest : createEnding;
    case ContentType::REPLAYLIST: return createReplayList;
    case ContentType::DEBUG: return createDebug;
    }
    return createCorporate;
}

Box curtainBox(const Env& env) {
    return {env.visible.l - OVERHANG, env.visible.t - OVERHANG, env.visible.r + OVERHANG, env.visible.b + OVERHANG};
}

} // namespace

ContentManager::ContentManager(const Toolkit& toolkit, Shell& shell)
    : shell_(shell), logger_(toolkit.log.create("lib.tarvel.content.contentmanager")),
      curtain_(curtainBox(toolkit.env), platform::BLACK) {
    curtain_.isVisible = false;
    curtain_.alpha = 0;
    curtain_.swallowTouches();
    toolkit.display.stage.insert(contentLayer_);
    toolkit.display.stage.insert(curtain_);
}

ContentManager::~ContentManager() = default;

void ContentManager::change(ContentType target, double fadeOut, double fadeIn) {
    logger_.info("changeStart : ", target_ ? recordOf(*target_).name : "nil", " --> ", recordOf(target).name);
    target_ = target;
    curtain_.isVisible = true;
    const auto then = [this, fadeIn] { switchContent(fadeIn); };
    // The two special values are compared exactly, so a `fadeOut` of 1 means black at once and
    // then 500 milliseconds of waiting, not a fade of one millisecond.
    if (fadeOut == NO_FADE) {
        curtain_.alpha = ALMOST_CLEAR;
        pending_ = shell_.scheduler.after(300, then);
    } else if (fadeOut == BLACK_AT_ONCE) {
        curtain_.alpha = 1;
        pending_ = shell_.scheduler.after(500, then);
    } else {
        // A curtain that is still partly down goes on from where it is: 0.4 stays 0.4, while 0
        // becomes 0.01 so that touches are caught from the start.
        curtain_.alpha = std::max(curtain_.alpha, ALMOST_CLEAR);
        pending_ = shell_.scheduler.tween(curtain_, {.time = fadeOut, .alpha = 1}, then);
    }
}

void ContentManager::changeReady() {
    logger_.info("changeReady");
    if (curtain_.alpha == 0) curtain_.alpha = ALMOST_CLEAR;
}

void ContentManager::show(ContentType target) {
    target_ = target;
    switchContent(0);
}

void ContentManager::close() {
    // The pending step goes first, so that no switch can follow once the screen is down.
    pending_.cancel();
    current_.reset();
    currentType_.reset();
}

void ContentManager::switchContent(double fadeIn) {
    // Copied because the new screen's constructor may ask for another change, which overwrites
    // `target_`; the type recorded below must be that of the screen built here.
    const ContentType type = *target_;
    close();
    shell_.assets.keepReady({}); // lets go of the last screen's pictures
    // The curtain starts to lift first, so that a screen which leaves at once can bring it down again.
    if (fadeIn > 0) {
        pending_ =
            shell_.scheduler.tween(curtain_, {.time = fadeIn, .alpha = 0}, [this] { curtain_.isVisible = false; });
    } else {
        curtain_.alpha = 0;
        curtain_.isVisible = false;
    }
    // The old screen is already gone, so two screens never run side by side. While the constructor
    // runs, `current()` is null and `currentType()` is empty.
    current_ = factoryOf(type, shell_.env.isTrial)(shell_);
    currentType_ = type;
    contentLayer_.insert(current_->displayObject);
    logger_.info("changeFinish -> ", recordOf(type).name);
}

} // namespace ombrax
