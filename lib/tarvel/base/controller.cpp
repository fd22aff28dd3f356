// The life of a game and of its stages. The frame step is in framestep.cpp.
#include "lib/tarvel/base/controller.hpp"

#include "lib/net/gamefication.hpp"
#include "lib/tarvel/base/replay.hpp"
#include "lib/tarvel/event/contentevent.hpp"
#include "lib/tarvel/event/myshipevent.hpp"
#include "lib/tarvel/sound/seplayer.hpp"
#include "platform/chrome.hpp"
#include "platform/scheduler.hpp"

namespace ombrax {
namespace {

// A stage-clear event this early belongs to the stage before.
constexpr int SHORTEST_STAGE = 60;

// Readies the record and the status, which the ship reads when it is made.
Shell& withNewGame(Shell& shell, bool isReplay) {
    shell.status.setupDefault();
    if (isReplay) {
        shell.replay.load();
    } else {
        shell.replay.initialize();
    }
    // Needs the record loaded above: a replay takes remain from its header, while a played game
    // passes nothing.
    shell.status.initialize(isReplay ? shell.replay.datas().header.remain : std::nullopt);
    return shell;
}

// What any stage may show: the common objects, the HUD, the buttons, and the pause and stage-clear panels.
constexpr std::string_view COMMON_PICTURES[] = {
    "asset/cm",
    "asset_gameui/",
    "asset_ui/button_back",
    "asset_ui/button_layout",
    "asset_ui/button_pause",
    "asset_ui/button_quitgame",
    "asset_ui/button_resume",
    "asset_ui/button_shoot",
    "asset_ui/text_maxrate",
    "asset_ui/text_screenlayout",
    "asset_ui/text_stagescore",
    "asset_ui/title_pausemenu",
    "asset_ui/title_screenlayout",
    "asset_ui/title_stageclear",
    platform::chrome::PICTURES, // an unlocked achievement's banner
};

void keepPicturesReady(platform::Assets& assets, const StageModule& stage) {
    std::vector<std::string_view> prefixes = stage.pictures();
    prefixes.insert(prefixes.end(), std::begin(COMMON_PICTURES), std::end(COMMON_PICTURES));
    assets.keepReady(prefixes);
}

} // namespace

// Members are built in the order of their declaration, so withNewGame() has finished, and logger_
// exists, before field_ is made.
Controller::Controller(Shell& shell, std::string_view stagePath, bool isReplay, const ControllerRules& rules)
    : shell_(withNewGame(shell, isReplay)), rules_(rules), isReplay_(isReplay), logger_(shell.log.create(rules.path)),
      field_(shell, shell.classes, logger_), screen_(shell, field_.displayObject) {
    logger_.info(rules_.logPrefix, "initialize!!! _stagedata : ", stagePath);
    logger_.info("isReplay : ", isReplay);
    // Listening starts before the stage is set up, so that events sent during the setup are heard.
    addEvent();
    initializeStage(stagePath);
}

Controller::~Controller() {
    logger_.info(rules_.logPrefix, "destroy!!!");
    // The record and the score go out first, because the calls below take the stage and the status
    // down. A replay or a game that was quit skips both.
    if (!isReplay_ && !shell_.status.isSecessioned) {
        shell_.replay.saveAll();
        shell_.gamefication.setHighScore(shell_.status.score);
    }
    destroyStage();
    shell_.status.destroy();
}

void Controller::addEvent() {
    const auto on = [this](auto name, auto listener) {
        listeners_.push_back(shell_.dispatcher.listen(name, listener));
    };
    on(MyShipEvent::PLAYER_MOVE, [this](const MyShipEvent& event) {
        if (!myship_moved_) myship_moved_ = {event.x, event.y};
    });
    on(StatusEvent::MYSHIP_RESTART, [this] { initializeMyShipPos(); });
    on(StatusEvent::BOOST_ON, [this] { press_boostbutton_ = true; });
    on(StatusEvent::BOOST_OFF, [this] { press_boostbutton_ = false; });
    on(StatusEvent::BANISH_BULLET, [this] { field_.banishBullets(rules_.banishHitsDisabledEnemies); });
    on(StatusEvent::SCREEN_SHAKE, [this] { screen_.shake(); });
    on(StatusEvent::STAGE_CLEAR, [this] { toNextStage(); });
    on(StatusEvent::STAGE_CLEAR_DISPLAY, [this] {
        logger_.info(rules_.logPrefix, "showStageClearDisplay");
        pauseForce();
    });
    on(StatusEvent::PAUSE, [this] {
        // A pause request counts only during game play, whereas the stage-clear display above
        // stops the frames unconditionally.
        if (shell_.env.isGamePlay) pauseForce();
    });
    on(StatusEvent::RESUME, [this] { start(); });
    if (!isReplay_) { // a replay fires as its record says
        on(StatusEvent::SHOOT_SWITCH, [this] { press_shootbutton_ = !press_shootbutton_; });
        on(StatusEvent::SHOOT_ON, [this] { press_shootbutton_ = true; });
        on(StatusEvent::SHOOT_OFF, [this] { press_shootbutton_ = false; });
    }
    // The sender must have put a WeaponType into param, as std::get accepts no other type.
    on(StatusEvent::GETED_WEAPON, [this](const StatusEvent& event) { getWeapon(std::get<WeaponType>(event.param)); });
    on(StatusEvent::GAMESCREEN_CHANGE,
       [this](const StatusEvent& event) { gameScreenSetup(std::get<GameScreenPlacement>(event.param)); });
    on(ContentEvent::GAME_OVER, [this] { isGameOver_ = true; });
}

void Controller::initializeStage(std::string_view path) {
    Status& status = shell_.status;
    const Env& env = shell_.env;
    logger_.warn(std::string(89, '-'), "\n\n");
    logger_.info(rules_.logPrefix, "initializeStage!! _stagedata : ", path);
    shell_.ids.resetUniqueID();
    // The path must be a key of the stages map; at() throws std::out_of_range for an unknown one.
    // The module comes first because its pictures and its stage_id are needed below.
    stagedata_ = shell_.classes.stages.at(std::string(path))(shell_);
    keepPicturesReady(shell_.assets, *stagedata_);

    const int stage_id = stagedata_->stage_id;
    if (!isReplay_) shell_.replay.initializeStage(stage_id);
    // False only for a replay whose loadStage() fails. The setup still runs to its end, and then
    // the ending is sent for instead of a start.
    const bool isRecorded = !isReplay_ || shell_.replay.loadStage(stage_id);
    status.initializeStage(isReplay_ ? shell_.replay.datas().header.difficulty : env.difficulty, stage_id);
    status.isPauseEnable = true;

    frames_ = 0;
    myship_moved_.reset();
    press_boostbutton_ = press_boostbutton_past_ = false;
    // Fire starts switched on, except for a player in Hold mode. There the stage opens with the
    // button off but its past value on, so the first frame already differs from the one before.
    press_shootbutton_ = isReplay_ || env.userData.shootButton_mode != ShootButtonMode::Hold;
    press_shootbutton_past_ = true;
    gameScreenSetup(env.userData);
    initializeMyShipPos();
    // Later stages keep the weapon the player brings along.
    if (status.stage_current == 1) status.setDefaultWeapon();
    shell_.se.initialize();

    // Last, so that nothing drawn while setting up shifts the stage's draws.
    shell_.visual.setRandomseed(static_cast<std::uint64_t>(env.r_seed));
    shell_.math.setRandomseed(env.r_seed);
    if (!isRecorded) return shell_.dispatcher.send(ContentEvent::TO_ENDING);
    start();
}

// The frame step stops first, so no new one starts on a half-removed stage. Afterwards stagedata_
// is null, and stage() must not be called until initializeStage() has filled it again.
void Controller::destroyStage() {
    logger_.info(rules_.logPrefix, "destroyStage!!!");
    pauseForce();
    stagedata_.reset();
    shell_.status.destroyStage();
    field_.removeInstance();
}

void Controller::toNextStage() {
    logger_.info(rules_.logPrefix, "toNextStage() frames : ", frames_);
    // At frame 59 the event is ignored, at frame 60 it counts. The counter restarts with each
    // stage, so a repeated event cannot skip the stage that has just begun.
    if (frames_ < SHORTEST_STAGE) return;
    // Stages count from 1 but stageData from 0, so the finished number is also the index of the
    // next path: after stage 2 of 5 it is stageData[2], the third. After stage 5 comes the ending.
    const int finished = rules_.picksNextStageById ? shell_.status.stage_id : shell_.status.stage_current;
    if (finished >= shell_.env.stageTotal()) return shell_.dispatcher.send(ContentEvent::TO_ENDING);
    const std::string& path = shell_.env.stageData[static_cast<std::size_t>(finished)];
    logger_.debug("stage ", finished, " -> ", finished + 1, " : ", path);
    destroyStage();
    initializeStage(path);
}

void Controller::start() {
    // Makes a second start harmless: one listener stays in place, and the speed does not double.
    if (isRendering()) return;
    stepping_ = shell_.scheduler.enterFrame.listen([this] {
        const Env& env = shell_.env;
        // Worked out anew at each display frame, so a changed speed setting applies from the next
        // one. A positive stepsPerFrame in the rules overrides the setting.
        const int steps = rules_.stepsPerFrame > 0 ? rules_.stepsPerFrame : env.isHighSpeed ? env.isHighSpeedBy : 1;
        for (int i = 0; i < steps; ++i) fastForward();
    });
}

void Controller::fastForward() {
    // Ends a fast run early: if the fifth of 12 steps pauses the game, that step still finishes
    // and the other seven do nothing.
    if (!isRendering()) return;
    render();
    field_.collect();
}

void Controller::initializeMyShipPos() {
    myship_target_ = MYSHIP_START;
    for (Shooter& shooter : field_.ins_myships) shooter.body->setPosition(myship_target_);
}

void Controller::gameScreenSetup(const GameScreenPlacement& placement) {
    logger_.info(rules_.logPrefix, "gameScreenSetup");
    // A replay and the debug frame use the default placement, whatever the player has chosen.
    screen_.setup(isReplay_ || shell_.env.isDebugFrame ? shell_.env.defaultData : placement);
}

void Controller::getWeapon(WeaponType weapon) {
    const WeaponCategory category = recordOf(weapon).weaponcategory;
    // Indexed by the category's number, so the names must keep the order of WeaponCategory, and a
    // new category needs an entry here.
    constexpr std::array names{"NONE", "OPTION", "SHOT", "GUNBIT_SHOT"};
    logger_.info(" getWeapon -> ", names[static_cast<std::size_t>(category)]);
    // Only an option adds something to the field, at the ship's target; other categories are just
    // logged here.
    if (category == WeaponCategory::OPTION) field_.addGunbit(myship_target_);
}

} // namespace ombrax
