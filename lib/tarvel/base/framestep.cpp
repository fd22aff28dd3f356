// One game frame. Its order and cadences are the replay format.
#include "lib/tarvel/base/controller.hpp"
#include "lib/tarvel/base/replay.hpp"
#include "lib/tarvel/sound/seplayer.hpp"

namespace ombrax {
namespace {

// The firing count runs this far behind the frame count.
constexpr int SHOOT_LAG = 20;
constexpr double TARGET_MARGIN = 10;

double steered(double target, double step, double extent) {
    return std::clamp(roundHalfUp(target + step), TARGET_MARGIN, extent - TARGET_MARGIN);
}

} // namespace

void Controller::render() {
    const int n = ++frames_;
    Status& status = shell_.status;
    const bool isShooting = readShooting(n);

    stagedata_->run(n);
    if (n % 6 == 0) field_.sweep();
    field_.renderObjects(stagedata_->scroll);
    field_.renderShips(myship_target_, isShooting);
    if (status.myship_isActive && isShooting) {
        field_.fireMainWeapon(n - SHOOT_LAG);
        field_.fireGunbits(n - SHOOT_LAG);
    }
    if (n % 5 == 0) field_.hitBulletsWithWalls(field_.ins_bullet);
    if (n % 2 == 0) field_.hitBulletsWithShips(field_.ins_bullet);
    field_.hitBulletsWithWalls(field_.ins_bulleth);
    field_.hitBulletsWithShips(field_.ins_bulleth);
    if (n % 2 == 0) field_.hitEnemiesWithShipsAndWalls();
    if (n % 2 == 0) field_.hitWallSideEnemiesWithShips();
    field_.hitWallSideEnemiesWithWalls();
    if (n % 3 == 0 && !status.myship_isDead) field_.pickUpItem();
    if (n % 3 == 0) field_.hitShipWithWalls();
    if (n % 2 == 1) field_.hitWithShots();
    if (n % 6 == 1) shell_.se.playSEList();
    if (n % 2 == 1) screen_.stepShake();
    status.run();
    applyInput(isShooting);
    if (n % rules_.randomCheckInterval == 1) checkRandom();
}

// Read once, at the frame's start: a stage clear lets go of the shoot button in the middle of the stage's last frame,
// which fires on as it began, and the next stage sets firing afresh. So that release changes no frame, and is not
// recorded.
bool Controller::readShooting(int frame) {
    if (isReplay_) {
        if (const Turn shoot = shell_.replay.input(frame).shoot) press_shootbutton_ = *shoot;
    } else if (shell_.env.userData.shootButton_mode == ShootButtonMode::Always) {
        press_shootbutton_ = true;
    }
    return press_shootbutton_;
}

// Play and playback differ only in where the frame's input comes from.
void Controller::applyInput(bool isShooting) {
    FrameInput input;
    if (isReplay_) {
        input = shell_.replay.input(frames_);
    } else {
        if (myship_moved_) {
            const double ajust = shell_.env.userData.gameScreen_ajust();
            input.setTarget({steered(myship_target_.x, myship_moved_->x * ajust, Env::gameScreen_width),
                             steered(myship_target_.y, myship_moved_->y * ajust, Env::gameScreen_height)});
        }
        if (press_boostbutton_ != press_boostbutton_past_) input.button1 = press_boostbutton_;
        if (isShooting != press_shootbutton_past_) input.shoot = isShooting;
        shell_.replay.saveInput(input);
    }
    myship_moved_.reset();
    press_boostbutton_past_ = press_boostbutton_;
    press_shootbutton_past_ = isShooting;

    if (input.hasTarget()) {
        myship_target_ = input.target();
        shell_.status.setHistory(myship_target_);
    }
    if (input.button1 == true) shell_.status.onBoost();
    if (input.button1 == false) shell_.status.offBoost();
}

void Controller::checkRandom() {
    const int drawn = shell_.math.randomInt(0, 10000);
    constexpr std::string_view rule = "------------------------------------------------------------------------";
    logger_.warn(rule);
    if (!isReplay_) {
        shell_.replay.saveRandomCheck(drawn);
    } else if (const int saved = shell_.replay.getSavedRandomNumber(); saved == drawn) {
        logger_.warn("checking random success! -> ", saved, " : ", drawn);
    } else if (saved != Replay::NO_NUMBER || !isGameOver_) { // a fast-forwarded last fade outruns the record
        shell_.dispatcher.send(StatusEvent::REPLAY_ALERT);
        logger_.error("checking random error", std::string(64, '!'), " -> ", saved, " : ", drawn);
    }
    if (!rules_.tracesRandomCheck) return;
    logger_.warn("checking random -> myship_x : ", field_.ship().x, " , myship_y : ", field_.ship().y);
    logger_.warn("checking random -> stage  : ", shell_.status.stage_current);
    logger_.warn("checking random -> frames : ", frames_, " MathUtil.random : ", drawn);
    logger_.warn("checking random -> MathUtil.randomTarget : ", shell_.math.randomTarget());
    logger_.warn(shell_.visual.between(0, 10000000));
    logger_.warn(rule);
}

} // namespace ombrax
