// Runs one game, played or replayed, from its first stage to its end: the frame step, input, pause and stage changes.
#pragma once

#include "lib/tarvel/base/field.hpp"
#include "lib/tarvel/base/gamescreen.hpp"
#include "lib/tarvel/base/shell.hpp"

namespace ombrax {

// Where another controller differs from the game's.
struct ControllerRules {
    std::string_view path = "lib.tarvel.base.controller";
    std::string_view logPrefix;
    int stepsPerFrame = 0; // 0: as the settings say
    int randomCheckInterval = 300;
    bool tracesRandomCheck = true;
    bool banishHitsDisabledEnemies = false;
    bool picksNextStageById = false;
};

class Controller {
public:
    // Starts the first stage; the frame step runs from the next display frame.
    Controller(Shell& shell, std::string_view stagePath, bool isReplay, const ControllerRules& rules = {});
    // Completes the replay record and submits the score of a game that was played and not quit.
    ~Controller();

    [[nodiscard]] Group& displayObject() { return field_.displayObject; }
    [[nodiscard]] Group& maskFrame() { return screen_.maskFrame; }

    void start();
    // A frame step in progress still runs to its end.
    void pauseForce() { stepping_.cancel(); }
    [[nodiscard]] bool isRendering() const { return stepping_.active(); }
    // One more frame step, now.
    void fastForward();

    [[nodiscard]] int frames() const { return frames_; }
    [[nodiscard]] Point myshipTarget() const { return myship_target_; }
    [[nodiscard]] const StageModule& stage() const { return *stagedata_; }
    [[nodiscard]] const Field& field() const { return field_; }
    [[nodiscard]] Field& field() { return field_; }

private:
    void addEvent();
    void initializeStage(std::string_view path);
    void destroyStage();
    void toNextStage();
    void initializeMyShipPos();
    void gameScreenSetup(const GameScreenPlacement& placement);
    void getWeapon(WeaponType weapon);

    void render();
    [[nodiscard]] bool readShooting(int frame);
    void applyInput(bool isShooting);
    void checkRandom();

    Shell& shell_;
    const ControllerRules rules_;
    const bool isReplay_;
    Logger logger_;
    Field field_;
    GameScreen screen_;
    std::unique_ptr<StageModule> stagedata_;

    int frames_ = 0; // of this stage
    bool isGameOver_ = false;
    Point myship_target_;
    std::optional<Point> myship_moved_; // the first movement of this frame
    bool press_boostbutton_ = false;
    bool press_boostbutton_past_ = false;
    bool press_shootbutton_ = true;
    bool press_shootbutton_past_ = true; // firing in the frame before; a stage starts from on, as a record does

    std::vector<Handle> listeners_;
    Handle stepping_;
};

} // namespace ombrax
