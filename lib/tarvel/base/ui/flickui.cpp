/*
 * Turns touches into steering, boost, shoot and pause events. The constructor wires the buttons
 * and the lasting listeners, but steering waits for `start`, which opens the touch subscription
 * that `pause` cancels. That subscription's handle doubles as the switch that the button actions
 * check. `tracked_` holds the steering finger and is shared with the buttons. Layout mode opens a
 * resizer beside the draggable buttons, and the next `pause` stores their places in the user data.
 */
#include "lib/tarvel/base/ui/flickui.hpp"

#include "lib/tarvel/base/status.hpp"
#include "lib/tarvel/event/myshipevent.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "lib/util/env.hpp"
#include "platform/display.hpp"

#include <algorithm>
#include <cmath>

namespace ombrax {
namespace {

// Limits for one touch event, tested on each axis by itself: 101 across or 81 down is a jump.
constexpr Point LONGEST_STEP{100, 80};
constexpr double FAINT = 0.01; // unseen, yet touchable

} // namespace

// `world_` and `tracked_` are declared ahead of the buttons because `makeButton` uses both while
// the members are being initialized.
FlickUI::FlickUI(const World& world, FlickRules rules)
    : world_(world), rules_(rules), logger_(world.log.create("lib.tarvel.base.ui.flickui")),
      shootButton_(makeButton("asset_ui/button_shoot.png")),
      powerupButton_(makeButton("asset_gameui/button_boost.png")),
      pauseButton_(makeButton("asset_gameui/button_pause.png")) {
    logger_.info("initialize!");
    tracked_.reserve(1);
    wireButtons();
    applyLayout();
    // These listeners live as long as the object, not just while input is on; otherwise RESUME and
    // KEY_LAYOUT could not arrive during a pause.
    const auto on = [this](StatusEvent::Name name, void (FlickUI::*listener)()) {
        listeners_.push_back(world_.dispatcher.listen(name, [this, listener] { (this->*listener)(); }));
    };
    on(StatusEvent::PAUSE, &FlickUI::pause);
    on(StatusEvent::RESUME, &FlickUI::start);
    on(StatusEvent::KEY_LAYOUT, &FlickUI::keyLayout);
    on(StatusEvent::KEY_CONFIG_CHANGED, &FlickUI::applyLayout);
    on(StatusEvent::GETED_ITEM, &FlickUI::placePowerupButton);
    on(StatusEvent::GETED_WEAPON, &FlickUI::placePowerupButton);
}

// Through `pause`, a layout still being edited is saved here too.
FlickUI::~FlickUI() {
    logger_.info("destroy!");
    pause();
}

Button& FlickUI::makeButton(std::string_view image) {
    // The list goes by address, so the button sees later changes to `tracked_`.
    return addButton(world_, *this, image, {}, {.tapSound = std::nullopt, .rejectIDs = &tracked_});
}

void FlickUI::wireButtons() {
    // Wraps an action so that it does nothing while input is off, then forgets the finger, leaving
    // the next touch free to steer. The action is captured by value because the stored handler
    // outlives this call.
    const auto whileOn = [this](auto action) {
        return [this, action](const TouchEvent& event) {
            if (!steering_.active()) return;
            action();
            std::erase(tracked_, event.id);
        };
    };
    pauseButton_.onRelease = whileOn([this] {
        if (world_.status.isPauseEnable) world_.dispatcher.send(StatusEvent::PAUSE);
    });
    powerupButton_.onPress = whileOn([this] { world_.dispatcher.send(StatusEvent::BOOST_ON); });
    // A finger that slides off the button must end the boost as well, or it would run on until the
    // gauge is empty.
    powerupButton_.onRelease = powerupButton_.onReleaseOutside = whileOn([this] { releasePowerup(); });
    shootButton_.onPress = whileOn([this] {
        if (world_.env.userData.shootButton_mode == ShootButtonMode::Hold)
            world_.dispatcher.send(StatusEvent::SHOOT_ON);
    });
    shootButton_.onRelease = shootButton_.onReleaseOutside = whileOn([this] { releaseShoot(); });
}

void FlickUI::start() {
    logger_.info("start!");
    tracked_.clear();
    steering_ = world_.display.onTouch.listen([this](const TouchEvent& event) { steer(event); });
    onStageClear_ = world_.dispatcher.listen(StatusEvent::STAGE_CLEAR_DISPLAY, [this] { removeTouchID(); });
}

// Steering is cancelled first, which also silences the buttons. The layout is written only if it
// was being edited.
void FlickUI::pause() {
    logger_.info("pause!");
    steering_.cancel();
    onStageClear_.cancel();
    if (isKeyLayout()) keyLayoutComplete();
}

void FlickUI::applyLayout() {
    const UserData& user = world_.env.userData;
    pauseButton_.setPosition({user.pauseButton_x, user.pauseButton_y});
    placePowerupButton();
    shootButton_.setPosition({user.shootButton_x, user.shootButton_y});
    shootButton_.isVisible = user.shootButton_mode != ShootButtonMode::Always;
    // Alpha is 0 only when the mode is Always and the rules fade a hidden button.
    shootButton_.alpha = shootButton_.isVisible || !rules_.fadesHiddenShootButton ? 1 : 0;
    alpha = user.gameUI_alpha;
}

// Strip is a wide button centred just below the screen, and Spot moves 65 to the right for each
// step of the highlight. Both stay almost transparent; Button alone uses the player's own place.
void FlickUI::placePowerupButton() {
    const Env& env = world_.env;
    const PowerupButtonMode mode = env.userData.powerupButton_mode;
    const double belowEdge = env.screen_height + 10;
    powerupButton_.alpha = mode == PowerupButtonMode::Button ? 1 : FAINT;
    powerupButton_.xScale = mode == PowerupButtonMode::Strip ? 3 : 0.5;
    switch (mode) {
    case PowerupButtonMode::Button:
        return powerupButton_.setPosition({env.userData.powerupButton_x, env.userData.powerupButton_y});
    case PowerupButtonMode::Strip: return powerupButton_.setPosition({env.screen_width / 2, belowEdge});
    case PowerupButtonMode::Spot:
        return powerupButton_.setPosition({43.0 + 65 * (world_.status.myguage_highlight - 1), belowEdge});
    }
}

// The first finger down becomes the steering one. Without `ignoresOtherFingers`, moves of further
// fingers are measured from the same `last_`.
void FlickUI::steer(const TouchEvent& event) {
    const Point at{event.x, event.y};
    if (event.phase == TouchPhase::Began && tracked_.empty()) {
        step_ = {};
        last_ = at;
        tracked_.push_back(event.id);
    }
    if (rules_.ignoresOtherFingers && std::ranges::count(tracked_, event.id) == 0) return;
    if (event.phase == TouchPhase::Moved) {
        // `last_` advances even when the step is dropped: from x = 10, a jump to 200 is skipped
        // and a move on to 205 steers by 5.
        step_ = at - std::exchange(last_, at);
        if (rules_.dropsJumps && (std::abs(step_.x) > LONGEST_STEP.x || std::abs(step_.y) > LONGEST_STEP.y)) return;
    } else if (event.isLift()) {
        // A lift sends a zero step, so the last movement is not repeated.
        step_ = {};
        tracked_.clear();
    }
    world_.dispatcher.send(MyShipEvent{MyShipEvent::PLAYER_MOVE, step_.x, step_.y});
}

void FlickUI::releasePowerup() {
    world_.dispatcher.send(StatusEvent::BOOST_OFF);
}

// Outside Hold mode the press sends nothing, and the release switches shooting over.
void FlickUI::releaseShoot() {
    const bool isHeld = world_.env.userData.shootButton_mode == ShootButtonMode::Hold;
    world_.dispatcher.send(isHeld ? StatusEvent::SHOOT_OFF : StatusEvent::SHOOT_SWITCH);
}

void FlickUI::removeTouchID() {
    logger_.info("removeTouchID");
    tracked_.clear();
    releasePowerup();
    releaseShoot();
}

// The buttons are inserted again after the shade so that it does not cover them, and full alpha
// keeps them visible whatever the player's setting.
void FlickUI::keyLayout() {
    logger_.info("keyLayout!");
    tracked_.clear(); // or a finger that was steering at the pause could drag no button
    resizer_ = std::make_unique<GameScreenResizer>(world_);
    insert(*resizer_);
    for (Button* button : {&shootButton_, &powerupButton_, &pauseButton_}) {
        button->isDragMode = true;
        insert(*button);
    }
    alpha = 1;
}

void FlickUI::keyLayoutComplete() {
    logger_.info("keyLayoutComplete!");
    for (Button* button : {&shootButton_, &powerupButton_, &pauseButton_}) button->isDragMode = false;
    UserData& user = world_.env.userData;
    user.pauseButton_x = pauseButton_.x;
    user.pauseButton_y = pauseButton_.y;
    user.shootButton_x = shootButton_.x;
    user.shootButton_y = shootButton_.y;
    // In the other modes the place is computed, and saving it would overwrite the one the player
    // chose for Button mode.
    if (user.powerupButton_mode == PowerupButtonMode::Button) {
        user.powerupButton_x = powerupButton_.x;
        user.powerupButton_y = powerupButton_.y;
    }
    world_.env.saveUserData();
    alpha = user.gameUI_alpha;
    // Dropping the resizer removes the shade and makes `isKeyLayout` false, so this comes last.
    resizer_.reset();
}

} // namespace ombrax
