#include "lib/standins.hpp"
#include "tools/drive/rig.hpp"

#include <gtest/gtest.h>

namespace ombrax {
namespace {

class StandInsTest : public testing::Test {
protected:
    StandInsTest() {
        rig.showArena();
        rig.step(200);
    }

    void pause() {
        standIns.pressPause();
        rig.step(60);
    }

    drive::Rig rig;
    // Members are built in the order they are declared, so the rig must stay ahead of these.
    App& app = rig.app;
    StandIns standIns{app};
    int pauses = 0;
    Handle counting = app.dispatcher.listen(StatusEvent::PAUSE, [this] { ++pauses; });
};

TEST_F(StandInsTest, ThePowerUpIsHeldWhereverItsButtonLies) {
    for (const auto mode : {PowerupButtonMode::Button, PowerupButtonMode::Strip, PowerupButtonMode::Spot}) {
        app.env.userData.powerupButton_mode = mode;
        app.dispatcher.send(StatusEvent::KEY_CONFIG_CHANGED);
        standIns.holdPowerUp(true);
        rig.step(2);
        EXPECT_TRUE(app.status.current_boost);
        standIns.holdPowerUp(false);
        rig.step(2);
        EXPECT_FALSE(app.status.current_boost);
    }
}

TEST_F(StandInsTest, PausesOnceAndNeverPressesThePanelThatCoversTheButton) {
    pause();
    EXPECT_EQ(pauses, 1);
    int touches = 0;
    auto& panel = rig.headless.display.stage.add<Rect>(app.env.visible, platform::BLACK);
    // Returns true from the first touch on, so the panel would both count a press and claim it.
    panel.onTouch = [&](const TouchEvent&) { return ++touches > 0; };
    pause();
    standIns.holdPowerUp(true);
    EXPECT_EQ(touches, 0);
}

TEST_F(StandInsTest, TheWheelScalesTheGameScreenAboutItsMiddleOnlyInKeyLayoutMode) {
    UserData& layout = app.env.userData;
    layout.pauseButton_x = 240; // in the way, on the middle of the game screen
    layout.pauseButton_y = 162;
    app.dispatcher.send(StatusEvent::KEY_CONFIG_CHANGED);
    standIns.pinch(-2);
    EXPECT_EQ(layout.gameScreen_scale, 1.1);

    pause();
    app.dispatcher.send(StatusEvent::KEY_LAYOUT);
    rig.step(60);
    standIns.pinch(-1);
    standIns.pinch(-1);
    // Each pinch of -1 divides the scale by 1.04, giving about 1.017. Half the width, 200 times
    // that, is then taken from the middle at 240, so x ends near 36.6.
    const double scale = 1.1 / 1.04 / 1.04;
    EXPECT_NEAR(layout.gameScreen_scale, scale, 1e-9);
    EXPECT_NEAR(layout.gameScreen_x, 240 - 200 * scale, 1e-9);
    EXPECT_FALSE(rig.headless.display.isTouched());
}

} // namespace
} // namespace ombrax
