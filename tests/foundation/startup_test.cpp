/*
 * Starts whole games on a simulated host and checks what start-up makes of the server's reply, the
 * saved record, the device and the build options, and how the switcher changes screens. Replies
 * and stored data are put into the host, time passes by stepping frames, and the results are read
 * back from storage, dialogs and the current screen.
 */
#include "config.hpp"
#include "lib/util/userdata.hpp"
#include "tests/support/game.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace ombrax::test {
namespace {

using nlohmann::json;
using platform::Device;

TEST(StartUp, TheFirstScreenWaitsForAnyEndOfTheUserIdRequest) {
    struct Case {
        std::optional<std::string> reply;
        json stored;
    };
    // The opening is 11 characters and the closing brace 1, so with MAX_USER_ID_REPLY_BYTES - 12
    // spaces the reply has exactly the permitted length. One more space, in the next case, makes
    // the same JSON too long, and its id is not taken.
    const std::string atMost = R"({"id":"abc")" + std::string(MAX_USER_ID_REPLY_BYTES - 12, ' ') + '}';
    for (const Case& c : std::vector<Case>{{R"({"id":"abc"})", "abc"},
                                           {atMost, "abc"},
                                           {atMost + ' ', "UnknownUserID"},
                                           {R"({"id":42})", 42},
                                           {"{}", "UnknownUserID"},
                                           {R"({"id":[1]})", "UnknownUserID"},
                                           {"<html>", "UnknownUserID"},
                                           {std::nullopt, "UnknownUserID"}}) {
        Game game;
        game.step(179);
        EXPECT_FALSE(game.app.switcher.isCurtainShown());
        // Without a reply the request stays open, and the first screen must still appear within
        // the same 91 frames.
        if (c.reply) game.host.http.answer(*c.reply);
        EXPECT_TRUE(game.reach(ContentType::CORPORATE, 91));
        // The fallback equals the expected text for an unknown user, so a record without a userID
        // passes as well.
        EXPECT_EQ(game.host.storage.load("savedData")["userData"].value("userID", json("UnknownUserID")), c.stored);
    }
}

TEST(StartUp, ASavedRecordIsMergedKeyByKeyAndBadValuesFallBack) {
    platform::Headless host({config::contentWidth, config::contentHeight, -44, 0});
    // The record has to be in place before App is constructed, because construction reads it. With
    // a userID in it no request is sent.
    host.storage.boxes["savedData"] = R"({"userData":{"userID":7,"isHigh":false,"gameScreen_scale":0,
        "gameScreen_ajust":9,"gameScreen_x":"left","gameScreen_y":5,"shootButton_mode":3,"friendID":[1],"later":[1,2]}})";
    App app(host.platform(), {});
    EXPECT_TRUE(host.http.requests.empty());
    EXPECT_FALSE(app.env.isHigh);

    app.env.saveUserData();
    const json saved = host.storage.load("savedData")["userData"];
    // Usable values (7 and 5) survive, and the unknown key "later" is carried through. A scale of
    // 0, an adjustment of 9, a text for x, a mode of 3 and a friend list of numbers are replaced
    // by defaults, and the absent pauseButton_x is filled in.
    const json expected{{"userID", 7},        {"gameScreen_scale", 1.1}, {"gameScreen_ajust", 1 / 1.1},
                        {"gameScreen_x", 20}, {"gameScreen_y", 5},       {"shootButton_mode", 0},
                        {"later", {1, 2}},    {"pauseButton_x", 494},    {"friendID", json::array()}};
    for (const auto& entry : expected.items()) EXPECT_EQ(saved.at(entry.key()), entry.value()) << entry.key();
}

TEST(StartUp, TheFirstFailedSaveIsToldOnceAndNotInThePlay) {
    const auto notice = [](const Game& game) {
        const platform::Alert* alert = game.host.dialogs.currentAlert();
        return alert ? alert->title + ": " + alert->message : "";
    };
    // The hook fills the storage before start-up, so the notice is already there without a single
    // step.
    const Game full({}, {}, [](platform::Headless& host) { host.storage.isFull = true; });
    EXPECT_THAT(notice(full), testing::MatchesRegex("Progress Cannot Be Saved: .* in memory\\. You can play on.*"));

    Game game;
    game.arena();
    game.host.storage.isFull = true;
    game.app.env.saveUserData();
    // During play the failure is held back, however many of these frames pass; the first step
    // after switching to the title shows it.
    game.step(30);
    EXPECT_EQ(notice(game), "");
    game.app.switcher.show(ContentType::TITLE);
    game.step();
    EXPECT_THAT(notice(game), testing::StartsWith("Progress Cannot Be Saved"));
    ASSERT_TRUE(game.host.press("OK"));
    // Storage is still full, but the notice was already given and acknowledged, so it does not
    // come again.
    game.app.env.setHighQuality(false);
    game.step(30);
    EXPECT_EQ(notice(game), "");
    EXPECT_TRUE(game.app.switcher.currentType() == ContentType::TITLE);
}

TEST(StartUp, SlowDevicesStartInLowQuality) {
    struct Case {
        Device device;
        std::string architecture, model;
        int maxTextureSize;
        bool isHigh;
    };
    // Texture size alone does not decide: the iPod is slow even with 4096, and of two Android
    // devices with 2048 only the one with the named model starts in high quality.
    for (const Case& c : std::vector<Case>{{Device::Ios, "iPod4,1", "", 4096, false},
                                           {Device::Ios, "iPhone5,1", "", 2048, true},
                                           {Device::Android, "", "Phone", 2048, false},
                                           {Device::Android, "", "Nexus 7", 2048, true}}) {
        platform::Headless host({config::contentWidth, config::contentHeight}, {.device = c.device});
        host.system.deviceInfo.architectureInfo = c.architecture;
        host.system.deviceInfo.model = c.model;
        host.system.deviceInfo.maxTextureSize = c.maxTextureSize;
        EXPECT_EQ(App(host.platform(), {}).env.isHigh, c.isHigh) << c.architecture << c.model;
    }
}

TEST(StartUp, OnlyAndroidAsksBeforeTheBackKeyQuits) {
    EXPECT_FALSE(Game({.device = Device::Ios}).host.pressKey("back"));
    Game game({.device = Device::Android});
    // Cancel has to come first: it leaves the app running, so the key can ask a second time, and
    // OK then ends it.
    for (const std::string_view answer : {"Cancel", "OK"}) {
        ASSERT_TRUE(game.host.pressKey("back"));
        EXPECT_EQ(game.host.dialogs.currentAlert()->title, "Quit App?");
        game.host.press(answer);
        EXPECT_EQ(game.host.system.hasExited, answer == "OK");
    }
}

TEST(StartUp, TheBuildOptionsPickTheServerPathAndTheAchievements) {
    const Game game({}, {.isTrial = true, .isDebugMode = true, .settings = {{"server", "http://host.example:81"}}});
    EXPECT_EQ(game.host.http.requests.at(0).url, "http://host.example:81/_test_ombrax_replay/getid.php");
    EXPECT_EQ(game.app.env.revision, std::string(Env::base_revision) + "-trial");
    EXPECT_EQ(game.app.gamefication.achievements.size(), 13U);
    EXPECT_EQ(game.app.gamefication.achievements.back().id, "ombraxdigest.highscore");
}

TEST(Switcher, EachKindOfFadeSwitchesOnTimeAndSwallowsTouches) {
    // Fade-out times are milliseconds at 60 frames a second, so 2000 takes 120 frames. The values
    // 0 and 1 do not follow that rule and take 18 and 30.
    for (const auto& [fadeOut, frames] : {std::pair{0.0, 18}, std::pair{1.0, 30}, std::pair{2000.0, 120}}) {
        Game game;
        game.arena();
        game.app.switcher.change(ContentType::CORPORATE, fadeOut, 1000);
        game.host.touch({1, TouchPhase::Began, 200, 200});
        EXPECT_EQ(game.timesSent("MyShipEvent.PLAYER_MOVE"), 0);
        game.step(frames - 1);
        EXPECT_EQ(game.app.switcher.currentType(), ContentType::GAMEPLAY);
        // The switch falls on the last fade-out frame, and reach() also waits for the fade-in of
        // 1000 ms, or 60 frames. For 2000 that is 119 + 60 + 1 = 120 + 60 frames, so one frame
        // fewer must fail.
        EXPECT_FALSE(game.reach(ContentType::CORPORATE, 60));
        EXPECT_TRUE(game.reach(ContentType::CORPORATE, 1));
    }
}

} // namespace
} // namespace ombrax::test
